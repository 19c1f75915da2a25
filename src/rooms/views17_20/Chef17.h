#pragma once

#include "scene/CloseUp.h"

/// The chef at his pan: the meat goes on it, the fry-return turns it, and then the steak is served.
class Chef17 final : public Screen<Chef17, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Chef17.csb";

    void loadLayer() override;

private:
    void build() override;
    void cook();
    void turn();
};
