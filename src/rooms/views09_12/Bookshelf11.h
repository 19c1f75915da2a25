#pragma once

#include "scene/CloseUp.h"

class Bookshelf11 final : public Screen<Bookshelf11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Bookshelf11.csb";
};
