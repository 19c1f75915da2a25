#include "rooms/views01_04/BedRightTablet3.h"

#include "core/GameManager.h"
#include "rooms/mechanisms/StageExit.h"

void BedRightTablet3::build() {
    setupButtons("disp/");
    onTap("touch", [this] { wake(); });
}

// The phone can be unlocked in the item window over the tablet: the message must not start behind it.
bool BedRightTablet3::prerequisite() const {
    return done(Conditions::PhoneUnlocked) && !GameManager::getInstance()->isItemViewLayer();
}

void BedRightTablet3::wake() {
    reveal("disp");
    hide("touch");
}

void BedRightTablet3::onAnswered() {
    wake();
    for (int digit = 1; digit <= std::ssize(currentPasswords); ++digit) {
        touchableIf(numbered("disp/", digit), false);
    }
    // The game's rule: a second without input as the message begins.
    play(Block::OwnInput, {Step::hold(0, 1)});
    close();
}

void BedRightTablet3::close() {
    resetInput();
    message_.emplace(front(), Sentences::TabletMessage);
    after(0.5f, [this] { action(); });
}

void BedRightTablet3::action() {
    message_->play(0, [this] { escape(); });
}

void BedRightTablet3::escape() {
    const CsvManager::Batch oneSave;
    consume(Items::Phone);
    complete(conditionType);
    leaveStage(Conditions::Stage1Left, front(), 1.1f);
}
