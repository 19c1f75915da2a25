#pragma once

#include "scene/CloseUp.h"

/// The toilet, with the stand of spare rolls and the panel on the wall. The printed paper is put in by the call.
class ToiletView15 final : public Screen<ToiletView15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletView15.csb";

    void loadLayer() override {
        showIf("paper", done(Conditions::EveningCallMade));
        showIf("empty", !done(Conditions::EveningCallAnswered));
    }

private:
    void build() override;
};
