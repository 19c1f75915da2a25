/*
 * Places the play scene's bars for the current frame-out height and decides which footer buttons
 * show. The constructor looks the nodes up once, and setup() wires and places them. After that,
 * isOutOfPlace() compares the height with the stored one, and adjusumentBarSize() stores the new
 * one. Visibility follows from the top layer's role and the tutorial's progress.
 */
#include "scene/PlayBars.h"

#include "core/Constants.h"
#include "core/Progress.h"
#include "engine/Log.h"
#include "host/NativeLauncher.h"
#include "scene/TutorialStep.h"

#include <algorithm>

using namespace engine;
using Role = ObjectLayer::Role;

namespace Name = Constants::GameScene;

namespace {

Widget& touchBlockPanel(Node& layout) {
    auto* panel = dynamic_cast<Widget*>(layout.findChildByTag(0));
    if (!panel) {
        throw Error(std::string(Name::NAME) + " has no panel with the tag 0");
    }
    return *panel;
}

} // namespace

// The buttons are looked up through footer_, so that member has to stay declared before them.
PlayBars::PlayBars(Node& layout)
    : header_(&layout.child(Name::HEADER)), footer_(&layout.child(Name::FOOTER)),
      leftButton_(&footer_->child<Widget>(Name::LEFT)), rightButton_(&footer_->child<Widget>(Name::RIGHT)),
      backButton_(&footer_->child<Widget>(Name::BACK)), touchBlockPanel_(&touchBlockPanel(layout)) {}

void PlayBars::setup(Callback back, std::function<void(Direction)> turn) {
    adjusumentBarSize();
    BaseLayer::setWidgetEvent(*backButton_, std::move(back));
    BaseLayer::setWidgetEvent(*leftButton_, [turn] { turn(Direction::Left); });
    BaseLayer::setWidgetEvent(*rightButton_, [turn] { turn(Direction::Right); });
}

void PlayBars::adjusumentBarSize() {
    frameOut_ = NativeLauncher::getFrameOutHeight();
    // Shrinks the buttons only above a frame-out of 124.5: at 200 the scale is 985 / 1136, about
    // 0.87.
    const float scale = std::min((1385 - 2 * frameOut_) / 1136, 1.0f);
    backButton_->setScale(scale);
    leftButton_->setScale(scale);
    rightButton_->setScale(scale, -scale);

    float inset = frameOut_ - 100;
    if (NativeLauncher::isTablet()) {
        inset = frameOut_ - 78;
    } else if (frameOut_ < 80) {
        // Holds the inset within one unit of -55 however small the frame-out gets: 60 gives -40 -
        // 15, and 0 gives -100 + 45.
        inset += std::trunc(45 - frameOut_);
    }
    footer_->setY(inset);
    header_->setY(1385 - inset);
}

bool PlayBars::isOutOfPlace() const {
    return NativeLauncher::getFrameOutHeight() != frameOut_;
}

void PlayBars::setVisible(bool visible) {
    header_->setVisible(visible);
    footer_->setVisible(visible);
}

void PlayBars::setBtnVisble(const ObjectLayer& top) {
    if (done(Conditions::TutorialDone)) {
        const bool room = top.role() == Role::Room;
        setBtnVisble(room, room, !room && top.role() != Role::Backdrop);
        return;
    }
    // Until the tutorial is done, its room offers one turn at a time: left when away from the
    // front wall, right from the front wall once the turning step is reached. Other layers get the
    // Back button.
    const bool room = top.role() == Role::TutorialRoom;
    const bool facingFront = top.getCurrentDirection() == Direction::Front;
    setBtnVisble(room && !facingFront, room && facingFront && TutorialStep::count >= TutorialStep::TURNING, !room);
}

void PlayBars::setBtnVisble(bool left, bool right, bool back) {
    leftButton_->setVisible(left);
    rightButton_->setVisible(right);
    backButton_->setVisible(back);
}

void PlayBars::showTurnsAfter(Direction turned) {
    const bool fourWalls = done(Conditions::TutorialDone);
    leftButton_->setVisible(fourWalls || turned == Direction::Right);
    rightButton_->setVisible(fourWalls || turned == Direction::Left);
}

void PlayBars::setTouchBlockEnabled(bool backEnabled) {
    backButton_->setTouchEnabled(backEnabled);
    touchBlockPanel_->setTouchEnabled(!backEnabled);
}
