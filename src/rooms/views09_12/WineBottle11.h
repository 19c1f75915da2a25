#pragma once

#include "scene/CloseUp.h"

/// The wine bottle near by. The corkscrew opens it, and the glass is poured in the dark.
class WineBottle11 final : public Screen<WineBottle11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WineBottle11.csb";

    void loadLayer() override;

private:
    void build() override;
    void uncork();
};
