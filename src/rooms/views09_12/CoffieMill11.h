#pragma once

#include "scene/CloseUp.h"

/// The coffee mill on the mini-bar, which lacks its handle again.
class CoffieMill11 final : public Screen<CoffieMill11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "CoffieMill11.csb";

    void loadLayer() override;

private:
    void build() override;
    void fitLever();
};
