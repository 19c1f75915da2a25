/*
 * Fades in the pictures of a prompt one after another and then its button; a tap on it fades all
 * four out and passes the request on to the system. Both sequences are timelines that hold back
 * the layer's own input.
 */
#include "scene/ATTAlert.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/Languages.h"
#include "core/SceneManager.h"
#include "engine/Director.h"
#include "host/NativeLauncher.h"
#include "scene/Timeline.h"

using namespace engine;

// The frame has to be found first, since the other parts are looked up through it; the members are
// declared in that order.
ATTAlert::ATTAlert()
    : frame_(addLayout("ATTAlert.csb").child(Constants::FrameLayer::FRAME)), image_(frame_.child<ImageView>("image")),
      str1_(frame_.child<ImageView>("str1")), str2_(frame_.child<ImageView>("str2")),
      button_(frame_.child<Button>("button")) {}

Ref<ATTAlert> ATTAlert::create() {
    return make<ATTAlert>();
}

void ATTAlert::init() {
    // With no picture name for the device's language, the pictures of the layout stay.
    if (const char* pictures = LanguageRow::device().consentPictures) {
        loadPictures(pictures);
    }
    setWidgetEvent(button_, [this] { accept(); });

    for (Node* part : std::initializer_list<Node*>{&image_, &str1_, &str2_, &button_}) {
        part->setOpacity(0);
    }
    // The game's rule: the button takes touches half way through its fade.
    Timeline{{1, image_, act::easeInOut(act::fadeIn(2))},
             {3, str1_, act::fadeIn(1)},
             {5, str2_, act::fadeIn(1)},
             {7, button_, act::easeInOut(act::fadeIn(1))}}
        .play(*this, Block::OwnInput, 7.5f);
}

void ATTAlert::loadPictures(const std::string& language) {
    // The language goes in the middle of each name: "fr" gives files ending in "_fr.png",
    // "_fr_button.png" and so on.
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

    // Another tap during the fade would send the request and save a second time.
    button_.setTouchEnabled(false);
    Timeline going{{FADE_SECONDS,
                    [] {
                        NativeLauncher::requestIDFA();
                        DataManager::getInstance()->saveLineAt();
                    }},
                   // The game's rule: input waits 0.2 s more.
                   Timeline::Step::hold(0, FADE_SECONDS + 0.2f)};
    for (Node* part : std::initializer_list<Node*>{&button_, &str1_, &str2_, &image_}) {
        // The button can be tapped at 7.5 s while its own fade-in lasts until 8 s. Left running,
        // that would work against the fade-out.
        part->stopAllActions();
        going.add({*part, act::easeInOut(act::fadeOut(FADE_SECONDS))});
    }
    going.play(*this, Block::OwnInput);
}

// One round lasts 4 s: the hand glides up, dips to 0.9 of its size as if pressing, and drops back
// to its start height. Only y is set back, so from the second round on it rises straight up at x
// 380.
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
