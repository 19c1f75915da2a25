#pragma once

#include "scene/CloseUp.h"

/// The shower beside the bath, with its rack; the diver is seen in the bath behind it.
class Shower16 final : public Screen<Shower16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Shower16.csb";

    void loadLayer() override;

private:
    void build() override;
};
