#pragma once

#include "rooms/common/Container.h"

/// The locked box with the screwdriver's handle, and beside it the screw on the door.
class TutorialBox final : public Screen<TutorialBox, Container> {
public:
    static constexpr auto LAYER_NAME = "TutorialBox.csb";

    TutorialBox();
    void loadLayer() override;

private:
    void build() override;
    void onTaken() override;
};
