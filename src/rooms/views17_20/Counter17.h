#pragma once

#include "scene/CloseUp.h"

/// The chef's counter of wall 17: the chef at his pan, and what he has made of the meat so far.
class Counter17 final : public Screen<Counter17, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Counter17.csb";

    /// Shows the steak as it is now among the children of `counter`, which wall 17 draws as this close-up does.
    static void showSteak(engine::Node& counter);

    void loadLayer() override;

private:
    void build() override;
};
