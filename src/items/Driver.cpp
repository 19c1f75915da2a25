/*
 * Shows the tutorial's screwdriver or one of its halves, and joins the halves when the bit is
 * selected while the handle's window is open.
 */
#include "items/Driver.h"

#include "core/Constants.h"
#include "core/CsvManager.h"
#include "core/Sounds.h"
#include "scene/TutorialStep.h"

using namespace engine;

void Driver::build() {
    loadTexture(Constants::ImageFileName::CLEAR);
    addOverlay(LAYER_NAME);
    // The base picture is clear, so the item is seen only through these parts. Opacity hides the
    // others, which lets mix() fade between them.
    part("screw").setOpacity(itemType == Items::TutorialBit ? 255 : 0);
    part("handle").setOpacity(itemType == Items::TutorialHandle ? 255 : 0);
    part("driver").setOpacity(itemType == Items::TutorialScrewdriver ? 255 : 0);
}

bool Driver::canMix() const {
    return itemType == Items::TutorialHandle && selectedItem() == Items::TutorialBit;
}

void Driver::mix() {
    const CsvManager::Batch oneSave;
    consume(Items::TutorialBit);
    consume(Items::TutorialHandle);
    give(Items::TutorialScrewdriver);
    // Changed before the animation, so canMix() is false from here on and the halves cannot be
    // joined twice.
    itemType = Items::TutorialScrewdriver;

    // The game's rule: input returns half way through the change of picture.
    play(Block::CutScene,
         {{part("handle"), act::fadeOut(1)}, {part("driver"), act::fadeIn(1)}, {0, Sounds::ITEM_MIX, 0.7f}}, 0.5f);
    // Moving past this step also lets the item bar exchange windows again.
    if (TutorialStep::count == TutorialStep::COMBINING) {
        ++TutorialStep::count;
    }
}
