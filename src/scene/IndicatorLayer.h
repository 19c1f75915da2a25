#pragma once

#include "scene/BaseLayer.h"

/// While it runs, dims the screen, shows a spinner and blocks input.
class IndicatorLayer final : public BaseLayer {
public:
    IndicatorLayer();
    static engine::Ref<IndicatorLayer> create();

    void startAnimation();
    void stopAnimation();

private:
    /// Shown exactly while the indicator runs.
    engine::Node& spinner_;
};
