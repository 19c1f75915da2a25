/*
 * Fills the pot in a fixed order: tap() hides the lid, then canMix() accepts the leaves, and the
 * water only after them, with used() as the record of progress.
 */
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
    // Anything used earlier shows at once, while opacity 0 leaves mix() a part to fade in.
    part("leaf").setOpacity(used(Items::TeaCan) ? 255 : 0);
    part("water").setOpacity(used(Items::Kettle) ? 255 : 0);
    playEffect(Sounds::DOOR_CLOSE_LIGHT);
}

bool Teapot::canMix() const {
    return !part(LID).isVisible() && selectedItem() == (used(Items::TeaCan) ? Items::Kettle : Items::TeaCan);
}

void Teapot::mix() {
    // Read before consume(), since the choice of sound after it still depends on which item was
    // mixed.
    const bool pouring = selectedItem() == Items::Kettle;
    Timeline filling{{part(pouring ? "water" : "leaf"), act::fadeIn(2)}};
    if (pouring) {
        filling.add({0, Sounds::TEA_SHORT});
    }
    if (pouring) {
        // The game's rule: the water takes 3 s.
        filling.add(Step::hold(0, 3));
        play(Block::CutScene, filling);
    } else {
        // The game's rule: the leaves give input back after a second of their two.
        play(Block::CutScene, filling, 1);
    }
    consume(selectedItem());
    if (pouring) {
        SoundManager::getInstance()->soundEffect(Sounds::ITEM_MIX, 1, 2.5f);
    }
}
