#pragma once

#include "rooms/mechanisms/Bookshelf.h"

/// Seven books on the shelf over the mini-bar, in the order that the mirrored paper shows. Sorted while the paper is
/// held, they open a compartment with the DVD.
class Bookshelf15 final : public BookshelfOf<Bookshelf15> {
public:
    static constexpr auto LAYER_NAME = "Bookshelf15.csb";
    static constexpr Conditions SORTED = Conditions::EveningBooksSorted;
    static constexpr auto PREFIX = "book_";
    static constexpr int BOOKS = 7;
    /// The books can be sorted before the paper is got.
    static constexpr bool MAY_SORT_UNSOLVED = true;

    void loadLayer() override;

private:
    void build() override;
    bool areBooksInOrder() const override { return Bookshelf::areBooksInOrder() && got(Items::Paper); }
    void close() override;
    void open() override;
};
