#include "rooms/views13_16/Art15.h"

#include "core/GameManager.h"

void Art15::loadLayer() {
    PaintingLock::loadLayer();
    showIf("kettle", GameManager::getInstance()->isKettleOnHeater);
    showIf("lever", used(Items::EveningLever));
    showIf("book", used(Items::BookStand));
}
