#pragma once

#include "rooms/mechanisms/Television.h"

/// The television on the TV board. Once the DVD is in, it plays a cartoon whose pictures are the bedside tablet's
/// buttons, in the tablet's order, as the room and the TV board show it.
class Tv13 final : public Screen<Tv13, Television> {
public:
    static constexpr auto LAYER_NAME = "Tv13.csb";

    void loadLayer() override;

private:
    void build() override;
    /// Plays the cartoon from where it stands.
    void action();
    /// Button 1 is "tv1", 2 is "tv2", 3 "tv3", the empty lit screen; 0 the dark screen.
    void draw(int button);
    /// The picture grows from a line across the middle of the screen, over the dark screen.
    void open(engine::Widget& picture);

    /// While the screen is drawn as a look finds it, with nothing opening.
    bool atOnce_ = false;
};
