#pragma once

#include "scene/CloseUp.h"

/// The guitarist on the balcony plays the left washbasin's lock, note by note, and then the chord, over and over.
/// Each note also shows its name above him, and on a held tuner, so that it can be followed without sound.
class Guitarist14 final : public Screen<Guitarist14, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Guitarist14.csb";

    /// The note being played, 1 to 3, or 0: what the tuner shows. Non-zero only while the close-up is open.
    static int& count() { return kept("count", Lifetime::Evening, 0); }

    Guitarist14();
    ~Guitarist14() override;

    void action();

private:
    void build() override;
    void step();
    void showNote(int note);

    /// The position in the answer, or CHORD.
    int index_ = 0;
};
