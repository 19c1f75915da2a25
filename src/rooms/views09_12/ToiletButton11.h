#pragma once

#include "scene/CloseUp.h"

/// The toilet's panel of eight buttons. One raises the lid and one lowers it; the cut-in shows the lid move.
class ToiletButton11 final : public Screen<ToiletButton11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletButton11.csb";

    void loadLayer() override;

private:
    void build() override;
    void setupButton(engine::Widget& button, int number);
    void moveLid();
};
