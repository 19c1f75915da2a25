#pragma once

#include "scene/CloseUp.h"

/// The ice bucket from above. A match has been kept dry under the ice.
class IceBox1 final : public Screen<IceBox1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "IceBox1.csb";

private:
    void build() override { offers(Items::MatchStick, "item"); }
};
