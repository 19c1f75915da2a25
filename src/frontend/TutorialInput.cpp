#include "frontend/TutorialInput.h"

void TutorialInput::build() {
    showLayer();
    BarLock::build();
}

void TutorialInput::showLayer() {
    if (TutorialSentence::count != TutorialStep::TURNING) {
        return;
    }
    // A lucky guess from before the lesson would open the lock under the panel.
    if (isAnswerSet()) {
        currentBarList = DEFAULT_BAR_LIST;
    }
    TutorialSentence::present(Sentences::TutorialLock);
}
