#pragma once

#include "scene/CloseUp.h"

/// The paper found behind the clothes: five switches drawn up or down.
class ChestPaper15 final : public Screen<ChestPaper15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ChestPaper15.csb";
};
