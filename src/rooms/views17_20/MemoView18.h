#pragma once

#include "scene/CloseUp.h"

/// The end of the counter, where room service's memo lies by the till.
class MemoView18 final : public Screen<MemoView18, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "MemoView18.csb";

private:
    void build() override;
};
