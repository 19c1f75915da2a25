#pragma once

#include "rooms/mechanisms/Bookshelf.h"

/// Six spines that make one mountain, and then swing open on the disc.
class Bookshelf3 final : public BookshelfOf<Bookshelf3> {
public:
    static constexpr auto LAYER_NAME = "Bookshelf3.csb";

    Bookshelf3() : BookshelfOf(Conditions::BooksSorted, "book_", 6) {}
    void loadLayer() override;

private:
    void build() override;
    void open() override;
};
