/*
 * Moves on one stage per tap: caseOpen_ guards the opening, and the item already got guards the
 * card, so later taps give nothing more.
 */
#include "items/PhoneWithCard.h"

#include "core/ItemManager.h"
#include "core/Progress.h"
#include "core/Sounds.h"

void PhoneWithCard::tap() {
    if (!caseOpen_) {
        caseOpen_ = true;
        playEffect(Sounds::DOOR_CLOSE_LIGHT);
        loadTexture("Phone_open.png");
    } else if (!got(Items::EveningCardKey)) {
        changeTexture(Items::EveningCardKey, [] {
            give(Items::EveningCardKey);
            ItemManager::getInstance()->loadTexture();
        });
    }
}
