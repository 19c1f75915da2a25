#pragma once

#include "rooms/mechanisms/MirrorCloseUp.h"

/// The mirror over the washbasin. The paper held up high enough shows its mirror image: the order of the books.
class WashbasinMirror16 final : public Screen<WashbasinMirror16, MirrorCloseUp> {
public:
    static constexpr auto LAYER_NAME = "WashbasinMirror16.csb";

    WashbasinMirror16() : Screen(Items::Paper, "action", {20, 20}) {}

private:
    void onHeldAt(engine::Vec2 place) override;
};
