#pragma once

#include "scene/CloseUp.h"

class BookshelfView15 final : public Screen<BookshelfView15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BookshelfView15.csb";
};
