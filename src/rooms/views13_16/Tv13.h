#pragma once

#include "rooms/mechanisms/Television.h"

/// The television on the TV board. Once the DVD is in, it plays a cartoon whose pictures are the bedside tablet's
/// buttons, in the tablet's order; each look at it also flashes the next of them.
class Tv13 final : public Screen<Tv13, Television> {
public:
    static constexpr auto LAYER_NAME = "Tv13.csb";

    void loadLayer() override;

private:
    void build() override;
    /// One round of the cartoon, which starts the next.
    void action();
    /// Button 1 is "tv1", 2 is "tv2", 3 the empty screen.
    void draw(int button);
    /// The button that the last look showed, or -1 for the dark screen.
    static inline int& shownLast = kept("shown", Lifetime::Evening, -1);
};
