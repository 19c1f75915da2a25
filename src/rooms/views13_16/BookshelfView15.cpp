/*
 * One touch area serves two stages: it takes the book stand first, and once that is used a tap
 * leads to the bookshelf's close-up. Fading out the fallen books is enough to show the upright
 * ones.
 */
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
    opaqueIf("fallen", !used(Items::BookStand));
    // They stand behind the fallen ones, ready for the fade.
    Bookshelf15::standBooksIn(node<Node>("books"));
}

void BookshelfView15::standUp() {
    consume(Items::BookStand);
    playEffect(Sounds::CLOSE_BOOK);
    play(Block::CutScene, {{node<Node>("fallen"), act::fadeOut(1)}});
}
