#pragma once

#include "scene/CloseUp.h"

/// The fire pit. Lighting it draws the guest off the sofa.
class FireplaceWhite2 final : public Screen<FireplaceWhite2, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FireplaceWhite2.csb";

    void loadLayer() override;

private:
    void build() override;
    void light();
    void bonfire();
    void close();
};
