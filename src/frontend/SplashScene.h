#pragma once

#include "frontend/FrontEndScene.h"

/// Shows the crest, and leads to the title; where the language has two scripts, the first time, by way of the choice
/// of one.
class SplashScene final : public FrontEndScene {
public:
    SplashScene();
    static engine::Ref<SplashScene> create() { return engine::make<SplashScene>(); }

    void update(float seconds) override;

private:
    void init() override;
    void handOver();

    engine::Node& icon_;
};
