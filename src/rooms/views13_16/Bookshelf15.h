#pragma once

#include "scene/CloseUp.h"

class Bookshelf15 final : public Screen<Bookshelf15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Bookshelf15.csb";
};
