#pragma once

#include "rooms/mechanisms/Bookshelf.h"

/// Ten spines of one picture over the mini-bar. Sorted, they spell the phone's mail address, a character to a spine.
class Bookshelf11 final : public BookshelfOf<Bookshelf11> {
public:
    static constexpr auto LAYER_NAME = "Bookshelf11.csb";
    static constexpr Conditions SORTED = Conditions::MorningBooksSorted;
    static constexpr auto PREFIX = "obj_";
    static constexpr int BOOKS = 10;
};
