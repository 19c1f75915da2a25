#include "rooms/views13_16/BookshelfView15.h"

#include "rooms/views13_16/Bookshelf15.h"

using namespace engine;

void BookshelfView15::build() {
    accepts(Items::BookStand, "touch", [this] { standUp(); });
    onTap("touch", [] {
        if (used(Items::BookStand)) {
            push<Bookshelf15>();
        }
    });
}

void BookshelfView15::loadLayer() {
    opaqueIf("book", !used(Items::BookStand));
    // The close-up deals the books once an evening and keeps that order until they are sorted; from then on every view
    // has its order.
    showIf("sorted", done(Conditions::EveningBooksSorted));
}

void BookshelfView15::standUp() {
    consume(Items::BookStand);
    playEffect(Sounds::CLOSE_BOOK);
    play(Block::CutScene, {{node<Node>("book"), act::fadeOut(1)}});
}
