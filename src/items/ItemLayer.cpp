/*
 * Sets up an item in its window and carries out its change into another. initWithItemType()
 * prepares the picture and the tap before build() adds what the derived class needs; a tap then
 * mixes only if canMix() agrees.
 */
#include "items/ItemLayer.h"

#include "core/CsvManager.h"
#include "core/ItemManager.h"
#include "core/Sounds.h"
#include "engine/Layout.h"

using namespace engine;

namespace {

std::string pictureOf(Items type) {
    return ItemManager::getInstance()->getItemFileName(type);
}

} // namespace

void ItemLayer::initWithItemType(Items type) {
    // Set first, because reloadPicture() and build() read it.
    itemType = type;
    reloadPicture();
    setTouchEnabled(true);
    setWidgetEvent(*this, [this] { tap(); });
    build();
}

void ItemLayer::tap() {
    if (canMix()) {
        mix();
    }
}

void ItemLayer::addOverlay(std::string_view file) {
    // part() follows this pointer, so build() must add the overlay before it asks for a part.
    overlay_ = &addChild(loadLayout(file));
}

void ItemLayer::reloadPicture() {
    loadTexture(pictureOf(itemType));
}

void ItemLayer::changeTexture(Items newType, Callback exchange) {
    // Runs at 0.5 s, when the picture is fully transparent; finish follows at 1 s.
    const auto swapPicture = [this, newType] {
        loadTexture(pictureOf(newType));
        playEffect(Sounds::ITEM_MIX);
    };
    const auto finish = [this, newType, exchange = std::move(exchange)] {
        if (exchange) {
            const CsvManager::Batch oneSave;
            exchange();
        }
        release(Block::Input);
        // Set last, so the exchange still sees the old type.
        itemType = newType;
    };
    play(Block::Input, {{*this, {act::fadeOut(0.5f), act::call(swapPicture), act::fadeIn(0.5f), act::call(finish)}},
                        Step::handDown()});
}
