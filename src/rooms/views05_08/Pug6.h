#pragma once

#include "scene/CloseUp.h"

/// The pug that sits before the right table and will not let anyone by.
class Pug6 final : public Screen<Pug6, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Pug6.csb";

private:
    void build() override;
};
