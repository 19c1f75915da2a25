#pragma once

#include "scene/CloseUp.h"

/// Fireworks over the lake: five barges fire in turn, again and again.
class Binoculars1 final : public Screen<Binoculars1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Binoculars1.csb";

private:
    void build() override;
    /// One pass of the show, which starts the next.
    void action();
};
