#pragma once

#include "scene/CloseUp.h"

/// The incense stick on the fireplace's ledge, with the key tucked behind it.
class FireInsence14 final : public Screen<FireInsence14, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FireInsence14.csb";

    void loadLayer() override;

private:
    void build() override;
    void burnAway();
};
