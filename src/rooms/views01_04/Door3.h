#pragma once

#include "scene/CloseUp.h"

/// The entrance door, which never opens, and the suitcase beside it.
class Door3 final : public Screen<Door3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Door3.csb";

private:
    void build() override;
};
