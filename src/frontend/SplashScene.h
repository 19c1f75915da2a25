#pragma once

#include "frontend/FrontEndScene.h"

/// Shows the crest, and leads to the title; on a Chinese device, the first time, by way of the choice of script.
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
