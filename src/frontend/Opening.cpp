/*
 * Runs a chapter's pictures in a chain: nextScene starts one drifting, a timer leads to a fade,
 * and changePicture swaps the views and calls nextScene again. After the last picture, or on a
 * skip, close draws a black curtain, has the layer removed behind it and calls finish.
 */
#include "frontend/Opening.h"

#include "core/GameManager.h"
#include "core/SceneManager.h"
#include "frontend/SkipButton.h"
#include "frontend/TutorialLayer.h"
#include "scene/GameScene.h"
#include "scene/MemoManager.h"

#include <utility>

using namespace engine;

namespace {

constexpr const char* SKIP = "skip";
constexpr const char* INVITATION = "invitation";

} // namespace

void Opening::init() {
    GameManager::getInstance()->isButtonsHidden = true;
    MemoManager::getInstance()->enabled = false;
    loadViews({"1", "2", "3"});

    auto& skip = node<Button>(SKIP);
    placeSkipButton(skip, 150);
    revealSkipButton(skip);
    skip.setVisible(!chapter_.waitsForTap);
    onTap(SKIP, [this] { close(); });

    after(1, [this] { chapter_.waitsForTap ? awaitTap() : start(); });
}

void Opening::awaitTap() {
    Node& invitation = node(INVITATION);
    invitation.run(act::fadeIn(0.5f));
    invitation.run(act::forever({act::easeInOut(act::scaleTo(0.6f, 0.88f)), act::easeInOut(act::scaleTo(0.6f, 1))}));
    setWidgetEvent(front(), [this, &invitation] {
        // One tap is enough; a second would start another chain on the same counter.
        front().setTouchEnabled(false);
        invitation.stopAllActions();
        invitation.run(act::fadeOut(0.3f));
        reveal(SKIP);
        start();
    });
}

void Opening::start() {
    nextScene();
    SoundManager::getInstance()->play(Sounds::BGM_GAME1, SoundManager::BGM_GAME1_VOLUME);
}

void Opening::nextScene() {
    if (std::cmp_equal(pictureCounter_, views.size())) {
        return;
    }
    // The drift lasts 5 s and the timer 4, so the picture still moves as the fade begins. The
    // counter is 1 while views[0] drifts and 3 during views[2], whose timer then closes the
    // opening.
    views[pictureCounter_++]->run(act::moveBy(5, {-35, 0}));
    after(4, [this] {
        if (std::cmp_equal(pictureCounter_, views.size())) {
            GameManager::getInstance()->isButtonsHidden = false;
            close();
        } else {
            // The curtain is half way long before a closing can remove this layer.
            SceneManager::getInstance()->fade([this] { changePicture(); });
        }
    });
}

void Opening::changePicture() {
    // A fade begun before the closing can still call this afterwards, and would start the next
    // picture under the curtain.
    if (closing_) {
        return;
    }
    views[pictureCounter_ - 1]->setVisible(false);
    views[pictureCounter_]->setVisible(true);
    nextScene();
}

void Opening::close() {
    // A finger that was already down on "skip" gets past any touch block.
    if (std::exchange(closing_, true)) {
        return;
    }
    stopAllActions();
    // Or its fade-in, if that is still to come, would bring it back.
    node(SKIP).stopAllActions();
    GameScene* scene = GameScene::current();
    ImageView& curtain = scene->whiteImage();
    curtain.setColor(BLACK);
    // The curtain's steps hold the scene pointer and a copy of the chapter, not this layer, which
    // is removed at 4 s while the curtain still has 3 s to lift. For the same reason finish is
    // static.
    play(Block::OwnInput,
         {{node<Node>(SKIP), act::fadeOut(1)},
          {curtain,
           {act::easeInOut(act::fadeIn(3)), act::delay(1), act::call([scene] { scene->removeObjectLayer(); }),
            act::easeInOut(act::fadeOut(3)), act::call([chapter = chapter_] { finish(chapter); })}}});
}

void Opening::finish(const Chapter& chapter) {
    complete(chapter.seen);
    if (chapter.teachesControls) {
        GameScene::current()->addChild(TutorialLayer::create());
        return;
    }
    release(Block::CutScene);
    MemoManager::getInstance()->enabled = true;
}
