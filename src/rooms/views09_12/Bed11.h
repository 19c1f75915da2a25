#pragma once

#include "scene/CloseUp.h"

/// Each side's cushions move twice, and the roller's handle lies under the right ones. The bed is made again at
/// every visit.
class Bed11 final : public Screen<Bed11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Bed11.csb";

private:
    void build() override;
};
