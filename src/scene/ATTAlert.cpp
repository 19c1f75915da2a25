#include "scene/ATTAlert.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SceneManager.h"
#include "engine/Director.h"
#include "host/NativeLauncher.h"
#include "scene/Dialog.h"

using namespace engine;

ATTAlert::ATTAlert()
    : frame_(addLayout("ATTAlert.csb").child(Constants::FrameLayer::FRAME)), image_(frame_.child<ImageView>("image")),
      str1_(frame_.child<ImageView>("str1")), str2_(frame_.child<ImageView>("str2")),
      button_(frame_.child<Button>("button")) {}

Ref<ATTAlert> ATTAlert::create() {
    return make<ATTAlert>();
}

void ATTAlert::init() {
    if (!Dialog::isJapanese()) {
        loadPictures(backend().language() == Language::Korean ? "ko" : "en");
    }
    setWidgetEvent(button_, [this] { accept(); });

    const auto appear = [](Node& node, float delay, const Action& fade) {
        node.setOpacity(0);
        node.run({act::delay(delay), fade});
    };
    appear(image_, 1, act::easeInOut(act::fadeIn(2)));
    appear(str1_, 3, act::fadeIn(1));
    appear(str2_, 5, act::fadeIn(1));
    appear(button_, 7, act::easeInOut(act::fadeIn(1)));
    GameManager::getInstance()->createTouchBlockLayer(7.5f);
}

void ATTAlert::loadPictures(const std::string& language) {
    const std::string stem = "att_tressolin_" + language;
    image_.loadTexture(stem + ".png");
    button_.loadTextures(stem + "_button.png");
    str1_.loadTexture(stem + "_str1.png");
    str2_.loadTexture(stem + "_str2.png");
}

void ATTAlert::show() {
    SceneManager::getInstance()->currentLayer->addChild(shared_from_this(), 100);
}

void ATTAlert::accept() {
    constexpr float FADE_SECONDS = 0.5f;

    button_.setTouchEnabled(false);
    for (Node* part : std::initializer_list<Node*>{&button_, &str1_, &str2_, &image_}) {
        part->stopAllActions();
        part->run(act::easeInOut(act::fadeOut(FADE_SECONDS)));
    }
    after(FADE_SECONDS, [] {
        NativeLauncher::requestIDFA();
        DataManager::getInstance()->saveLineAt();
    });
    GameManager::getInstance()->createTouchBlockLayer(FADE_SECONDS + 0.2f);
}

void ATTAlert::action() {
    Node& hand = frame_.child("hand");
    hand.run(act::forever({
        act::delay(1),
        act::easeInOut(act::moveTo(1, {380, 380})),
        act::delay(0.5f),
        act::scaleTo(0.2f, 0.9f),
        act::delay(0.1f),
        act::scaleTo(0.2f, 1),
        act::delay(1),
        act::call([&hand] { hand.setY(-140); }),
    }));
}
