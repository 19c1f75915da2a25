/*
 * Adds the state of the mini-bar to what the painting lock draws: kettle, lever, beans and books
 * are each read anew at every load, so no copy is kept here.
 */
#include "rooms/views13_16/Art15.h"

#include "core/GameManager.h"
#include "rooms/views13_16/Bookshelf15.h"
#include "rooms/views13_16/CoffieMill15.h"

using namespace engine;

void Art15::loadLayer() {
    PaintingLock::loadLayer();
    showIf("kettle", GameManager::getInstance()->isKettleOnHeater);
    showIf("lever", used(Items::EveningLever));
    showIf("beans", CoffieMill15::holdsBeans());
    showIf("books", used(Items::BookStand));
    Bookshelf15::standBooksIn(node<Node>("books"));
}
