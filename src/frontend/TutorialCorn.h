#pragma once

#include "scene/CloseUp.h"

/// The screw that holds the door's hasp.
class TutorialCorn final : public Screen<TutorialCorn, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TutorialCorn.csb";

    using LayoutLayer::close;

private:
    void build() override;
    static void showLayer();
    void unscrew();
    void close();
};
