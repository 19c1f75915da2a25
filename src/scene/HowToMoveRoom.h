#pragma once

#include "scene/BaseLayer.h"
#include "scene/SwipeHold.h"

/// The page that greets the player, once, at the start of the evening.
class HowToMoveRoom final : public BaseLayer {
public:
    HowToMoveRoom();
    ~HowToMoveRoom() override;
    static engine::Ref<HowToMoveRoom> create();

    bool hitTest(engine::Vec2 /*location*/) const override { return true; }

private:
    void init() override;
    void localize();
    void leave();

    SwipeHold swipeHold_;
    engine::Node& rootNode_;
    engine::Node& page_;
    engine::Widget& touchButton_;
};
