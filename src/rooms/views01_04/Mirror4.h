#pragma once

#include "rooms/mechanisms/MirrorCloseUp.h"

/// The broken mirror. Its missing piece snaps in as soon as it is held over the gap.
class Mirror4 final : public Screen<Mirror4, MirrorCloseUp> {
public:
    static constexpr auto LAYER_NAME = "Mirror4.csb";

    Mirror4() : Screen(Items::Mirror, "obj") {}

    void loadLayer() override;
    /// The snap. No drop leads here, since the piece is never let go over the gap.
    void mix() override;

private:
    void onHeldAt(engine::Vec2 place) override;
};
