#pragma once

#include "scene/CloseUp.h"

/// The guest's bag, open on his chair: the corkscrew lies in it.
class Bag8 final : public Screen<Bag8, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Bag8.csb";

private:
    void build() override;
};
