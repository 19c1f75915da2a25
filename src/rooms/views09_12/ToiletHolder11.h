#pragma once

#include "engine/ScrollView.h"
#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

#include <array>

/// Two rolls to pull down to their ends. Emptied both in one visit, they leave a core.
class ToiletHolder11 final : public Screen<ToiletHolder11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletHolder11.csb";

    void update(float seconds) override;

private:
    struct Roll {
        engine::ListView* list;
        float fullY;
        float length;
    };

    void build() override;
    void emptied(std::size_t roll);

    std::array<Roll, 2> rolls_{};
    /// Pulling the paper down is no swipe back.
    SwipeHold swipeHold_;
};
