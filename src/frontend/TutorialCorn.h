#pragma once

#include "scene/CloseUp.h"

/// The screw that holds the door's hasp.
class TutorialCorn final : public Screen<TutorialCorn, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TutorialCorn.csb";

private:
    void build() override;
    static void showLayer();
    void unscrew();
};
