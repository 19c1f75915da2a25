/*
 * Shows the tutorial's box and lets its gate decide what a tap does: bring up the lock, or open
 * the box once it is unlocked. build binds the taps, and loadLayer brings the view in line with
 * the recorded progress.
 */
#include "frontend/TutorialBox.h"

#include "core/ItemManager.h"
#include "frontend/TutorialCorn.h"
#include "frontend/TutorialInput.h"
#include "rooms/mechanisms/Gate.h"

namespace {

Gate gate() {
    return lockedBy<TutorialInput>(Conditions::TutorialBoxUnlocked, Conditions::TutorialBoxOpened);
}

} // namespace

void TutorialBox::build() {
    onTap("open", [this] { gate().isUnlocked() ? open() : showNextLayer(gate().lock()); });
    opens<TutorialCorn>("corn");
    // The lesson is counted first, so that the handle's window opens without its close buttons.
    setItemEvent(Items::TutorialHandle, node("item"), [] {
        ItemManager::getInstance()->resetCurrentItemType();
        TutorialSentence::present(Sentences::TutorialCombine);
    });
    hide("item");
}

void TutorialBox::loadLayer() {
    if (gate().springs()) {
        after(1, [this] { open(); });
    }
    showIf("bolt", !used(Items::TutorialScrewdriver));
}

void TutorialBox::open() {
    hide("lid");
    // The node is shown but takes no more taps, so the box cannot be opened by hand a second time.
    touchableIf("open", false);
    opaqueIf("open", true);
    showIf("item", !got(Items::TutorialHandle));
    playEffect(Sounds::OPEN_RANGE, 0.5f);
}
