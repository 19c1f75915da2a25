#pragma once

#include "scene/CloseUp.h"

/// The coffee mill, which lacks its handle.
class CoffieMill3 final : public Screen<CoffieMill3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "CoffieMill3.csb";

    void loadLayer() override;

private:
    void build() override;
    void fitLever();
};
