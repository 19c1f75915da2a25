#pragma once

#include "frontend/FrontEndScene.h"

/// Records the clear and reopens the evening. After the escape it tells of the mascots; after the tenth mascot it
/// shows them all.
class ClearScene final : public FrontEndScene {
public:
    ClearScene();
    static engine::Ref<ClearScene> create() { return engine::make<ClearScene>(); }

private:
    void init() override;
    void createButtons();
    void runAnimation();
    void showNextLayer();
    void showMessage();
    static void showReviewLayer();
    static void sceneTransition();

    engine::Node& background_;
    engine::ImageView& sentence_;
    const bool foundAll_;
    bool askedForReview_ = false;
};
