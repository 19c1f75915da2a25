#include "frontend/TutorialBox.h"

#include "core/ItemManager.h"
#include "frontend/TutorialCorn.h"
#include "frontend/TutorialInput.h"

TutorialBox::TutorialBox()
    : Screen(Items::TutorialHandle,
             lockedBy<TutorialInput>(Conditions::TutorialBoxUnlocked, Conditions::TutorialBoxOpened),
             Sounds::OPEN_RANGE, 0.5f) {}

void TutorialBox::build() {
    Container::build();
    opens<TutorialCorn>("corn");
}

void TutorialBox::loadLayer() {
    Container::loadLayer();
    showIf("bolt", !used(Items::TutorialScrewdriver));
}

void TutorialBox::onTaken() {
    ItemManager::getInstance()->resetCurrentItemType();
    TutorialSentence::present(Sentences::TutorialCombine);
}
