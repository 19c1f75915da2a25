#pragma once

#include "rooms/mechanisms/Bookshelf.h"

/// Seven books on the shelf over the mini-bar, in the order that the mirrored paper shows. Sorted while the paper is
/// held, they open a compartment with the DVD.
class Bookshelf15 final : public BookshelfOf<Bookshelf15> {
public:
    static constexpr auto LAYER_NAME = "Bookshelf15.csb";
    static constexpr int BOOKS = 7;

    Bookshelf15() : BookshelfOf(SORTED, "book_", BOOKS) {}
    /// Where each book stands in the close-up, now or at its next opening.
    static Bookshelf::Order order() { return shownOrder(SORTED, BOOKS, MAY_SORT_UNSOLVED); }
    /// Stands "book_1" to "book_7" of a view of the shelf, drawn there in order, as the close-up has them.
    static void standBooksIn(engine::Node& row);
    void loadLayer() override;

private:
    static constexpr Conditions SORTED = Conditions::EveningBooksSorted;
    /// The books can be sorted before the paper is got.
    static constexpr bool MAY_SORT_UNSOLVED = true;

    void build() override;
    bool areBooksInOrder() const override { return Bookshelf::areBooksInOrder() && got(Items::Paper); }
    bool maySortUnsolved() const override { return MAY_SORT_UNSOLVED; }
    void close() override;
    void open() override;
};
