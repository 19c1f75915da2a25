#pragma once

#include "core/Items.h"
#include "scene/HeaderBars.h"

/// Collects the evening's hidden mascots, and ends the chapter at the last. The count shows in a mascot's window.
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
    void finishChapter();

    engine::ImageView* label_ = nullptr;
};
