#pragma once

#include "scene/CloseUp.h"

/// The door out of the dining room. The waiter stands before it until the bill is signed.
class Door7 final : public Screen<Door7, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Door7.csb";

    void loadLayer() override;

private:
    void build() override;
    void escape();
};
