#include "core/ItemManager.h"
#include "items/ItemViewLayer.h"

using namespace engine;

Ref<ImageView> ItemViewLayer::createItem(Items type) {
    return make<ImageView>(ItemManager::getInstance()->getItemFileName(type));
}
