#pragma once

#include "scene/CloseUp.h"

/// The recorder on the TV board, which lacks its lever until the one from the washbasin is fitted.
class Recoder9 final : public Screen<Recoder9, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Recoder9.csb";

    void loadLayer() override;

private:
    void build() override;
};
