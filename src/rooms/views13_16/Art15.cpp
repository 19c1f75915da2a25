#include "rooms/views13_16/Art15.h"

#include "core/GameManager.h"
#include "rooms/views13_16/CoffieMill15.h"

void Art15::loadLayer() {
    PaintingLock::loadLayer();
    showIf("kettle", GameManager::getInstance()->isKettleOnHeater);
    showIf("lever", used(Items::EveningLever));
    showIf("beans", CoffieMill15::holdsBeans());
    showIf("book", used(Items::BookStand));
    showIf("sorted", done(Conditions::EveningBooksSorted));
}
