#pragma once

#include "scene/CloseUp.h"

/// The wall by the toilet: a clock on the panel, whose battery can be taken out, and the paper holder. After the call
/// it is the cut-in that shows the printed paper put in, and it leaves by itself.
class ToiletButtonView15 final : public Screen<ToiletButtonView15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletButtonView15.csb";

    void loadLayer() override;
    /// The clock and its bars are the morning's.
    void fitStrips() override { adjusumentBarSize("ToiletButtonView11"); }

private:
    void build() override;
    void tapClock();
    void closeClock();
    void showCall();
};
