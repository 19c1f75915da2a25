#pragma once

#include "scene/CloseUp.h"

/// The bed between its two tables, with a wooden bag on the cover.
class Bed3 final : public Screen<Bed3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Bed3.csb";

private:
    void build() override;
};
