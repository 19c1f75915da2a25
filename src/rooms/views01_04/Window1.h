#pragma once

#include "scene/CloseUp.h"

/// The window over the sofa. Once it is wiped, binoculars bring the far fireworks near.
class Window1 final : public Screen<Window1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Window1.csb";

    void loadLayer() override;

private:
    void build() override;
    void wipe();
};
