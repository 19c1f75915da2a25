#pragma once

#include "scene/CloseUp.h"

/// The locked box with the screwdriver's handle, and beside it the screw on the door.
class TutorialBox final : public Screen<TutorialBox, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TutorialBox.csb";

    void loadLayer() override;

private:
    void build() override;
    void open();
};
