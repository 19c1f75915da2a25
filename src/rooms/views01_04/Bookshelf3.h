#pragma once

#include "rooms/mechanisms/Bookshelf.h"

/// Six spines that make one mountain, and then swing open on the disc.
class Bookshelf3 final : public BookshelfOf<Bookshelf3> {
public:
    static constexpr auto LAYER_NAME = "Bookshelf3.csb";
    static constexpr Conditions SORTED = Conditions::BooksSorted;
    static constexpr auto PREFIX = "book_";
    static constexpr int BOOKS = 6;

    void loadLayer() override;

private:
    void build() override;
    void open() override;
};
