/*
 * Leads to the corner's six close-ups and shows at load what was changed in them. The kettle and
 * the beans are asked of IhHeater15 and CoffieMill15, so that their rules stay in one place.
 */
#include "rooms/views13_16/Minibar15.h"

#include "core/GameManager.h"
#include "rooms/views13_16/Art15.h"
#include "rooms/views13_16/Bookshelf15.h"
#include "rooms/views13_16/BookshelfView15.h"
#include "rooms/views13_16/CoffieMill15.h"
#include "rooms/views13_16/IhHeater15.h"
#include "rooms/views13_16/MiniBarLeft15.h"
#include "rooms/views13_16/MiniBarRight15.h"

using namespace engine;

void Minibar15::build() {
    opens<MiniBarLeft15>("left");
    opens<MiniBarRight15>("right");
    opens<CoffieMill15>("coffie");
    opens<IhHeater15>("ih");
    opens<Art15>("art");
    opens<BookshelfView15>("shelf");
}

void Minibar15::loadLayer() {
    showIf("books", used(Items::BookStand));
    // Fills the books' node the same way as the heater's close-up does.
    Bookshelf15::standBooksIn(node<Node>("books"));
    showIf("lever", used(Items::EveningLever));
    showIf("beans", CoffieMill15::holdsBeans());
    opaqueIf("kettle", IhHeater15::showsKettle());
}
