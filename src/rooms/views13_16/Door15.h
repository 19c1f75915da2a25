#pragma once

#include "scene/CloseUp.h"

/// The door at the end of the corridor, to the dining room. Its card reader unlocks it; then one tap opens it and
/// the next walks through.
class Door15 final : public Screen<Door15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Door15.csb";

    void loadLayer() override;

private:
    void build() override;
    void tapDoor();
    static void walkThrough();
};
