#pragma once

#include "core/Sentences.h"
#include "scene/BaseLayer.h"
#include "scene/SwipeHold.h"
#include "scene/TutorialStep.h"

/// One piece of the tutorial's guidance, until it is tapped away. Each one that is created counts a step.
class TutorialSentence final : public BaseLayer, public TutorialStep {
public:
    static constexpr auto LAYER_NAME = "TutorialSentence.csb";

    TutorialSentence();
    static engine::Ref<TutorialSentence> create() { return engine::make<TutorialSentence>(); }
    /// Puts the sentence's panel over the play scene.
    static void present(Sentences type);

    void showLayer(Sentences type);

private:
    void dismiss(engine::Widget& panel);

    SwipeHold swipeHold_;
    engine::Node& root_;
};
