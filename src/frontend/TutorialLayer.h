#pragma once

#include "scene/GuideLayer.h"

/// How to play, after the first opening: swiping, the memo pad and the hints.
class TutorialLayer final : public GuideLayer {
public:
    TutorialLayer();
    static engine::Ref<TutorialLayer> create() { return engine::make<TutorialLayer>(); }
};
