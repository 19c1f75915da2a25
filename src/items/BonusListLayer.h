#pragma once

#include "core/Items.h"
#include "scene/HeaderBars.h"

/// Collects the evening's hidden mascots, and tells the play scene of the last, which ends the story. The count shows
/// in a mascot's window.
class BonusListLayer final : public BonusCounter {
public:
    using LocationType = Items;
    static constexpr int TotalObjectCount = 10;

    static engine::Ref<BonusListLayer> create() { return engine::make<BonusListLayer>(); }
    static int getGingerCount();

    void addGinger(Items location) override;

private:
    void init() override;
    void showCount();

    engine::ImageView* label_ = nullptr;
};
