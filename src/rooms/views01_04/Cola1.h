#pragma once

#include "scene/CloseUp.h"

/// The bottle. It is poured as soon as it is open and the glass stands on the coaster.
class Cola1 final : public Screen<Cola1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Cola1.csb";

    void loadLayer() override;

private:
    void build() override;
    void uncap();
};
