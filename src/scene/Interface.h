#pragma once

#include "core/Scene.h"

/// Passes every touch to a scene without consuming it.
class Interface final : public engine::Node {
public:
    Interface() { setSwallowTouches(false); }
    static engine::Ref<Interface> create() { return engine::make<Interface>(); }

    void setScene(Ombrik::Scene* scene) { scene_ = scene; }

    bool hitTest(engine::Vec2 /*location*/) const override { return scene_ != nullptr; }
    void onTouchBegan(const engine::Touch& touch) override { scene_->touch(touch.location); }
    void onTouchMoved(const engine::Touch& touch) override { scene_->touchMoved(touch.location); }
    void onTouchEnded(const engine::Touch& touch) override { scene_->touchEnded(touch.location); }
    // A drag that is broken off ends as a release would, so that nothing goes on as if a finger were still down.
    void onTouchCancelled(const engine::Touch& touch) override { scene_->touchEnded(touch.location); }

private:
    Ombrik::Scene* scene_ = nullptr;
};
