#pragma once

#include "scene/CloseUp.h"

/// The balcony in the evening: the white fireplace with its incense, the guitarist, and the birds on the rail.
class Balcony14 final : public Screen<Balcony14, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Balcony14.csb";

    void loadLayer() override;

private:
    void build() override;
};
