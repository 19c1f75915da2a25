#pragma once

#include "scene/CloseUp.h"

/// The balcony in the morning: the white fireplace between two sofas, and the sea behind.
class Balcony10 final : public Screen<Balcony10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Balcony10.csb";

    void loadLayer() override;

private:
    void build() override;
};
