#include "rooms/views13_16/Bookshelf15.h"

#include <algorithm>

using namespace engine;

// A view draws its books in order. Whatever order they stand in, their places from the left stay the same, so the
// view's art alone says where each stands.
void Bookshelf15::standBooksIn(Node& row) {
    std::vector<Node*> books;
    Positions places;
    for (int number = 1; number <= BOOKS; ++number) {
        books.push_back(&row.child<Node>(numbered("book_", number)));
        places.push_back(books.back()->position());
    }
    std::ranges::sort(places, {}, &Vec2::x);
    const Order standing = order();
    for (std::size_t book = 0; book < books.size(); ++book) {
        books[book]->setPosition(places[static_cast<std::size_t>(standing[book])]);
    }
}

void Bookshelf15::build() {
    Bookshelf::build();
    offers(Items::EveningDvd, "disc");
    hide("disc");
    onTap("touch", [this] { open(); });
}

void Bookshelf15::loadLayer() {
    showIf("touch", done(Conditions::EveningBooksSorted));
}

void Bookshelf15::close() {
    consume(Items::Paper);
    Bookshelf::close();
}

void Bookshelf15::open() {
    Bookshelf::open();
    hide("touch");
    reveal("open");
    showIf("disc", !got(Items::EveningDvd));
}
