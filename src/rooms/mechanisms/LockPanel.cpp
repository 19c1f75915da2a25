/*
 * Polls the answer in every step and opens once it has stood longer than QUIET_TIME, counted in
 * idleTime, which acceptInput sets back to zero at each tap.
 */
#include "rooms/mechanisms/LockPanel.h"

#include "core/GameManager.h"

namespace {
constexpr float QUIET_TIME = 0.3f;
}

void LockPanel::init() {
    CloseUp::init();
    scheduleUpdate();
}

bool LockPanel::acceptInput() {
    if (done(conditionType)) {
        return false;
    }
    idleTime = 0;
    return true;
}

void LockPanel::update(float seconds) {
    idleTime += seconds;
    const bool matches = isAnswerSet() && !done(conditionType) && prerequisite();
    const bool opens = matches && idleTime > QUIET_TIME;
    // Touches are off while a right answer waits out its quiet time, and return in the step that
    // opens, before onAnswered plays its own hold.
    GameManager::getInstance()->setGameSceneTouchEnabled(!matches || opens);
    if (opens) {
        unscheduleUpdate();
        const CsvManager::Batch oneSave;
        onAnswered();
    }
}

void LockPanel::onAnswered() {
    // The game's rule: a solved lock keeps input away for a second, whatever its close does.
    play(Block::Input, {Step::hold(0, 1)});
    close();
}

void LockPanel::close() {
    complete(conditionType);
    play(Block::OwnCutScene, {{0, openSound()}, Step::leave(1), Step::hold(0, openingTime())});
}
