#include "items/ItemLayer.h"

#include "core/CsvManager.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/SoundManager.h"

using namespace engine;

ItemLayer::ItemLayer(Items type) : ImageView(ItemManager::getInstance()->getItemFileName(type)), itemType(type) {}

void ItemLayer::init() {
    setTouchEnabled(true);
    onTap([this] {
        if (canMix()) {
            mix();
        }
    });
}

void ItemLayer::changeTexture(Items newType, Callback exchange) {
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    run({act::fadeOut(0.5f), act::call([this, newType] {
             loadTexture(ItemManager::getInstance()->getItemFileName(newType));
             playEffect(Sounds::ITEM_MIX);
         }),
         act::fadeIn(0.5f), act::call([this, newType, exchange = std::move(exchange)] {
             const CsvManager::Batch oneSave;
             exchange();
             GameManager::getInstance()->endIgnoringInteractionEvents();
             itemType = newType;
         })});
}
