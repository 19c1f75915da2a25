#pragma once

#include "scene/GuideLayer.h"

/// The page that greets the player, once, at the start of the evening.
class HowToMoveRoom final : public GuideLayer {
public:
    HowToMoveRoom();
    static engine::Ref<HowToMoveRoom> create() { return engine::make<HowToMoveRoom>(); }

private:
    void onLeft() override;
};
