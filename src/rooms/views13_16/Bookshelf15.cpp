#include "rooms/views13_16/Bookshelf15.h"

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
