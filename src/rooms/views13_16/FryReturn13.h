#pragma once

#include "scene/CloseUp.h"

/// The fry-return standing in its crock on the board, dark until the DVD lights the television.
class FryReturn13 final : public Screen<FryReturn13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FryReturn13.csb";

    void loadLayer() override {
        showIf("black", !used(Items::EveningDvd));
        showIf("whole", !used(Items::EveningHammer));
        showIf("broken", used(Items::EveningHammer));
    }

private:
    void build() override { offers(Items::EveningSpatula, "item"); }
};
