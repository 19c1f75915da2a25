#include "scene/HowToMoveRoom.h"

#include "core/GameManager.h"
#include "core/Progress.h"
#include "host/NativeLauncher.h"
#include "scene/Dialog.h"
#include "scene/MemoManager.h"

using namespace engine;

HowToMoveRoom::HowToMoveRoom()
    : rootNode_(addLayout("HowToMoveRoom.csb")), page_(rootNode_.child("1")),
      touchButton_(rootNode_.child<Widget>("touch")) {
    GameManager::getInstance()->setTutorialFlg(true);
}

HowToMoveRoom::~HowToMoveRoom() {
    GameManager::getInstance()->setTutorialFlg(false);
}

Ref<HowToMoveRoom> HowToMoveRoom::create() {
    return make<HowToMoveRoom>();
}

void HowToMoveRoom::init() {
    setSize(rootNode_.size());
    run(act::easeInOut(act::fadeTo(1, Dialog::VEIL_OPACITY)));
    page_.run(act::easeInOut({act::delay(1), act::fadeIn(1)}));
    if (!Dialog::isJapanese()) {
        localize();
    }
    setWidgetEvent(touchButton_, [this] {
        if (page_.opacity() == 255) {
            leave();
        }
    });
    complete(Conditions::HowToMoveShown);
}

void HowToMoveRoom::localize() {
    Dialog::setLabel(page_, Sentences::HowToMove);
    page_.child("label").setVisible(true);
    page_.child("label_Image").setVisible(false);
}

void HowToMoveRoom::leave() {
    touchButton_.setTouchEnabled(false);
    page_.run(act::easeInOut(act::fadeOut(1)));
    run({act::delay(1), act::fadeOut(0.5f), act::call([this] {
             removeFromParent();
             MemoManager::getInstance()->enabled = true;
             GameManager::getInstance()->showButtons();
             NativeLauncher::showHeaderBanner();
             NativeLauncher::showFooterBanner();
         })});
}
