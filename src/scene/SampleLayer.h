#pragma once

#include "scene/CloseUp.h"

/// The smallest close-up, and the one to copy for a new screen.
class SampleLayer final : public Screen<SampleLayer, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "SampleLayer.csb";

    using CloseUp::close;
};
