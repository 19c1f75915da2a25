#pragma once

#include "rooms/views13_16/Pot13.h"
#include "scene/CloseUp.h"

/// The pot as it stands on the board, with the tong among the shards once it is broken.
class PotView13 final : public Screen<PotView13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "PotView13.csb";

    void loadLayer() override {
        const bool broken = used(Items::EveningHammer);
        showIf("broken", broken);
        showIf("whole", !broken);
        showIf("item", broken && !got(Items::EveningTongs));
        showIf("fry", !got(Items::EveningSpatula));
        showIf("tangle", !used(Items::EveningScissors));
        showIf("clippings", used(Items::EveningScissors));
    }

private:
    void build() override { opens<Pot13>("touch"); }
};
