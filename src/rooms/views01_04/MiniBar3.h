#pragma once

#include "scene/CloseUp.h"

/// The mini bar on wall 3: two cupboards, the mill and the kettle on top, the painting and the books above.
class MiniBar3 final : public Screen<MiniBar3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "MiniBar3.csb";

    void loadLayer() override;

private:
    void build() override;
};
