#pragma once

#include "frontend/TutorialSentence.h"
#include "rooms/mechanisms/CyclingLock.h"

/// Four strings of lanterns, to be made as long as those on the right wall.
class TutorialInput final : public BarLock<TutorialInput, Answers::TutorialInput, 0, 4> {
public:
    static constexpr auto LAYER_NAME = "TutorialInput.csb";

    TutorialInput() : BarLock(Conditions::TutorialBoxUnlocked) {}

private:
    void build() override;
    void showLayer();
    bool prerequisite() const override { return TutorialSentence::count == TutorialStep::UNLOCKING; }
};
