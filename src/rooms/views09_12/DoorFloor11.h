#pragma once

#include "scene/CloseUp.h"

/// The floor before the door, trodden dirty, with the digits of the mini bar's lock under the dirt.
class DoorFloor11 final : public Screen<DoorFloor11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DoorFloor11.csb";

    void loadLayer() override;

private:
    void build() override;
    void clean();
};
