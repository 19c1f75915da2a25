/*
 * Runs a narration as a small state machine driven by a timer and by taps. update() types on the
 * current page until its group ends, then stops the timer and blinks the marker. A tap completes
 * the group, resumes with the next one, turns the page or finishes, depending on the page's two
 * flags. Above an opening, turning a page also moves the pictures on, and the layer fades its text
 * instead of removing itself at the end.
 */
#include "scene/SentenceLayer.h"

#include "core/Common.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/Languages.h"
#include "core/SceneManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "scene/GameScene.h"
#include "scene/Narrated.h"
#include "scene/PageLayer.h"
#include "scene/Timeline.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr float SLIDE_SECONDS = 0.5f;
/// The opening lingers on the first of these pictures, and goes on alone from the second.
constexpr int LONG_PICTURE = 1;
constexpr int LAST_PICTURE = 5;

float typingInterval() {
    return LanguageRow::device().wideLetters ? 0.1f : 0.05f;
}

// The opening is looked for second from the bottom of the stack. Null means a plain narration,
// also when another kind of layer lies there.
Narrated* opening() {
    const GameScene* scene = GameScene::current();
    if (!scene || scene->getObjectLayers().size() < 2) {
        return nullptr;
    }
    return dynamic_cast<Narrated*>(scene->getObjectLayers()[1].get());
}

void fadeLettersOut(const PageLayer::Groups& groups) {
    std::size_t count = 0;
    for (const auto& group : groups) {
        count += group.size();
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (std::size_t k = 0; k < groups[g].size(); ++k) {
            // Later letters leave first. In a single group of ten, the first waits 0.5 s and the
            // last 0.05 s. In later groups the lead can pass 1, so the wait is cut off at zero.
            const float lead = static_cast<float>((g + 1) * k) / static_cast<float>(count);
            groups[g][k]->run({act::delay(SLIDE_SECONDS * std::max(0.0f, 1 - lead)), act::fadeOut(FADE_SECONDS)});
        }
    }
}

} // namespace

SentenceLayer::SentenceLayer(std::string_view text, std::string_view separator)
    : BaseLayer(BLACK, 191), typingInterval_(typingInterval()) {
    const Size window = director().designSize();
    nextMarker_ = &createButton({0.8f * window.width, 150}, "");
    // A picture, since the font has no "▽".
    nextMarker_->loadTextures("next_marker.png");
    closeButton_ = &createButton({0.5f * window.width, 0.05f * window.height}, "閉じる");
    readAgainButton_ = &createButton({0.2f * window.width, 0.06f * window.height}, "");
    readAgainButton_->loadTextures(Constants::ImageFileName::AGAIN);

    setSize({640, 300});
    setSwallowTouches(false);
    setText(text, separator);
    // Until the narration's end shows them again.
    Timeline{Timeline::Step::handDown()}.play(*this, Block::Bars);
}

Ref<SentenceLayer> SentenceLayer::createWithText(std::string_view text, std::string_view separator) {
    return make<SentenceLayer>(text, separator);
}

Button& SentenceLayer::createButton(Vec2 position, std::string_view title) {
    Button& button = addChild(make<Button>());
    button.setSize({90, 90});
    button.setAnchor({0.5f, 1});
    button.setPosition(position);
    button.title().setText(title);
    button.title().setFontSize(28);
    button.setOpacity(0);
    button.setTouchEnabled(false);
    button.onTap([&button] { button.setVisible(false); });
    return button;
}

void SentenceLayer::setText(std::string_view text, std::string_view separator) {
    Node& keywordLayer = addChild(make<Node>());
    keywordLayer.setY(100);
    // All pages are built now, still invisible. The text has to yield at least one, since update()
    // reads pages_[0] without a check.
    for (const std::string& piece : Ombrik::Common::splitString(text, separator)) {
        pages_.push_back(&keywordLayer.addChild(PageLayer::createWithText(piece)));
    }
    scheduleUpdate(typingInterval_, FADE_SECONDS);
}

void SentenceLayer::update(float /*seconds*/) {
    PageLayer& page = *pages_[pageIndex_];
    // A finished page has gone back to its first group, so typing on would start it over. The
    // running flag is read only after this call, which sets it again when a new group begins.
    if (!page.isFinishAnimete()) {
        page.runAnimation();
    }
    if (!page.isRunningAnimete()) {
        waitForTap(0.5f);
    }
}

void SentenceLayer::waitForTap(float blinkOutSeconds) {
    unscheduleUpdate();
    nextMarker_->run(act::forever({act::fadeIn(FADE_SECONDS + 0.1f), act::fadeOut(blinkOutSeconds)}));
}

void SentenceLayer::onTouchBegan() {
    nextMarker_->stopAllActions();
    nextMarker_->setOpacity(0);
    // The last page has been faded out above an opening, so there is nothing left to tap through.
    if (pageIndex_ == pages_.size()) {
        return;
    }
    PageLayer& page = *pages_[pageIndex_];
    if (page.isRunningAnimete()) {
        page.runAnimationAll();
        waitForTap(FADE_SECONDS);
    } else if (!page.isFinishAnimete()) {
        scheduleUpdate(typingInterval_);
    } else if (pageIndex_ + 1 < pages_.size()) {
        turnPage();
    } else {
        finish();
    }
}

void SentenceLayer::turnPage() {
    if (opening()) {
        GameScene::current()->after(SLIDE_SECONDS, [] {
            // Looked up again, since the opening may have left the stack during the delay.
            if (Narrated* pictures = opening()) {
                engine::log("opening %d", pictures->pictureCounter());
                pictures->nextScene();
            }
        });
    }
    runSlideAnimation();
}

void SentenceLayer::finish() {
    if (Narrated* pictures = opening()) {
        runSlideAnimation();
        pictures->close();
        return;
    }
    Timeline{Timeline::Step::release(SLIDE_SECONDS, Block::CutScene)}.play(*this, Block::Input);
    // Comes last, as the layer may not outlive its removal.
    removeFromParent();
}

void SentenceLayer::runSlideAnimation() {
    fadeLettersOut(pages_[pageIndex_]->getLabel());
    ++pageIndex_;

    const Narrated* pictures = opening();
    // The counter is read before turnPage()'s delayed nextScene(), so it still belongs to the
    // picture on show. After the last one no typing is scheduled.
    if (pictures && pictures->pictureCounter() == LAST_PICTURE) {
        setCascadeOpacity(true);
        run({act::delay(1), act::fadeOut(FADE_SECONDS)});
        return;
    }
    // The next page starts after 4.5 s on the long picture and after 1 s on others. The old
    // letters need at most 0.7 s to vanish, so the two never overlap.
    const float pause = pictures && pictures->pictureCounter() == LONG_PICTURE ? 4 : SLIDE_SECONDS;
    Timeline{Timeline::Step::hold(0, pause)}.play(*this, Block::OwnInput);
    if (pageIndex_ < pages_.size()) {
        scheduleUpdate(typingInterval_, SLIDE_SECONDS + pause);
    }
}

void SentenceLayer::readAgain() {
    pageIndex_ = 0;
    closeButton_->run(act::fadeOut(FADE_SECONDS));
    readAgainButton_->run(act::fadeOut(FADE_SECONDS));
    for (PageLayer* page : pages_) {
        // Works only while the pages keep their groups; after close() there would be no letters
        // left to type.
        page->reset();
    }
    scheduleUpdate(typingInterval_, FADE_SECONDS);
}

void SentenceLayer::close() {
    for (PageLayer* page : pages_) {
        page->release();
    }
    closeButton_->setVisible(false);
}
