/*
 * Makes the sorted shelf tappable; the tap swings it open and shows the disc, unless taken, which
 * stays hidden until then.
 */
#include "rooms/views01_04/Bookshelf3.h"

void Bookshelf3::build() {
    Bookshelf::build();
    offers(Items::Disc, "item");
    hide("item");
    onTap("touch", [this] { open(); });
}

void Bookshelf3::loadLayer() {
    showIf("touch", done(Conditions::BooksSorted));
    showIf("kettle", !got(Items::Kettle));
}

void Bookshelf3::open() {
    Bookshelf::open();
    hide("touch");
    reveal("open");
    showIf("item", !got(Items::Disc));
}
