#pragma once

#include "items/ItemLayer.h"

/// Its needle follows the chord that the guitarist is playing.
class Tuner final : public ItemClass<Tuner> {
public:
    void update(float /*seconds*/) override { reloadPicture(); }

private:
    void build() override { scheduleUpdate(0.1f); }
};
