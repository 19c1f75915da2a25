#pragma once

#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

/// Two rolls of printed paper to pull down. Their letters open a drawer of the TV board.
class ToiletPaperHolder15 final : public Screen<ToiletPaperHolder15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletPaperHolder15.csb";

private:
    void build() override;

    /// Pulling the paper down is no swipe back.
    SwipeHold swipeHold_;
};
