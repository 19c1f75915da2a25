#include "items/Teapot.h"

#include "core/Progress.h"
#include "core/SoundManager.h"

using namespace engine;

namespace {
constexpr const char* LID = "open";
}

void Teapot::build() {
    addOverlay(LAYER_NAME);
}

void Teapot::tap() {
    if (!part(LID).isVisible()) {
        ItemLayer::tap();
        return;
    }
    part(LID).setVisible(false);
    part("leaf").setOpacity(used(Items::TeaCan) ? 255 : 0);
    part("water").setOpacity(used(Items::Kettle) ? 255 : 0);
    playEffect(Sounds::DOOR_CLOSE_LIGHT);
}

bool Teapot::canMix() const {
    return !part(LID).isVisible() && selectedItem() == (used(Items::TeaCan) ? Items::Kettle : Items::TeaCan);
}

void Teapot::mix() {
    const bool pouring = selectedItem() == Items::Kettle;
    cutScene(pouring ? 3 : 1);
    consume(selectedItem());
    part(pouring ? "water" : "leaf").run(act::fadeIn(2));
    if (pouring) {
        playEffect(Sounds::TEA_SHORT);
        SoundManager::getInstance()->soundEffect(Sounds::ITEM_MIX, 1, 2.5f);
    }
}
