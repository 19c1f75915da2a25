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
    Timeline filling{{part(pouring ? "water" : "leaf"), act::fadeIn(2)}};
    if (pouring) {
        filling.add({0, Sounds::TEA_SHORT});
    }
    play(Block::CutScene, filling, pouring ? 3 : 1);
    consume(selectedItem());
    if (pouring) {
        SoundManager::getInstance()->soundEffect(Sounds::ITEM_MIX, 1, 2.5f);
    }
}
