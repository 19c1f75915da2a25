#pragma once

#include "scene/CloseUp.h"

/// The coaster waits for a glass, which is filled if the bottle is open.
class Coaster1 final : public Screen<Coaster1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Coaster1.csb";

    void loadLayer() override;

private:
    void build() override;
    void setGlassDown();
};
