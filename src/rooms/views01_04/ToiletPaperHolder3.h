#pragma once

#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

/// Two rolls to pull down. Their numbered prints open the suitcase.
class ToiletPaperHolder3 final : public Screen<ToiletPaperHolder3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletPaperHolder3.csb";

private:
    void build() override;

    /// Pulling the paper down is no swipe back.
    SwipeHold swipeHold_;
};
