/*
 * Runs a memo sheet that slides in from the right, takes strokes from the finger and text from an
 * edit box, and slides out again without being destroyed. show() takes the swipe and memo holds,
 * and close() gives them back once the sheet has gone. A touch draws unless typing_ is set, which
 * the two edit box callbacks maintain. Strokes are child nodes of the sheet, listed oldest first,
 * so undoing one means removing the last.
 */
#include "scene/MemoLayer.h"

#include "core/GameManager.h"
#include "core/ObjectConstants.h"
#include "core/SentenceManager.h"
#include "core/SoundManager.h"
#include "engine/DrawNode.h"
#include "host/NativeLauncher.h"
#include "scene/Dialog.h"
#include "scene/GameScene.h"
#include "scene/Timeline.h"

#include <algorithm>

using namespace engine;
namespace Names = ObjectConstants::ObjectName;

namespace {

constexpr float WIDTH = 640;
constexpr float SLIDE_SECONDS = 0.3f;
constexpr Opacity OPENING_OPACITY = 191;
constexpr Opacity SEE_THROUGH_OPACITY = 178;
constexpr Opacity LINE_OPACITY = 216;
constexpr float NOTE_HEIGHT = 936;
constexpr float NOTE_MARGIN = 10;
constexpr int STROKE_Z = 20;
constexpr int TYPING_OVERLAY_Z = 110;

} // namespace

MemoLayer::MemoLayer()
    : root_(addLayout("MemoLayer.csb")), sheet_(root_.child(Names::BACK)), toolBar_(root_.child(Names::OBJ)),
      note_(root_.child<Text>(Names::LABEL)), typingOverlay_(root_.child(Names::CLOSE)),
      penRadius_(NativeLauncher::isTablet() ? 2 : 3) {}

MemoLayer::~MemoLayer() {
    // The edit box is a child node and can outlast this class's own members, so it must not call
    // back into them.
    editBox_->setDelegate(nullptr);
    // The flag lives in the singleton, so a pad that is torn down while on screen has to clear it.
    if (isVisible()) {
        MemoManager::getInstance()->opened = false;
    }
}

Ref<MemoLayer> MemoLayer::create() {
    return make<MemoLayer>();
}

void MemoLayer::init() {
    setName(NAME);
    createEditBox();
    setupToolBar();
    // Puts the tools and the note in place at once instead of at the first scheduled update.
    update(0);
    scheduleUpdate();
    // show() moves the layer by -640 from where it stands and returns early if it is visible, so
    // it has to start at 640 and hidden.
    setX(WIDTH);
    setVisible(false);
    show();
}

void MemoLayer::setupToolBar() {
    if (NativeLauncher::isTablet()) {
        // Fits the tools to the height left between the cut-off ends: a root 1385 high with 124.5
        // cut off at each end gives 1136 / 1136 = 1.
        const float scale = (root_.size().height - 2 * NativeLauncher::getFrameOutHeight()) / 1136;
        for (const Ref<Node>& tool : toolBar_.children()) {
            tool->setScale(scale);
        }
    }
    const auto bind = [this](const char* tool, Callback callback) {
        setWidgetEvent(toolBar_.child<Widget>(tool), std::move(callback));
    };
    bind(Names::CLOSE, [this] { close(); });
    bind(Names::BLACK, [this] { toolBar_.child(Names::IMAGE).setPosition(toolBar_.child(Names::BLACK).position()); });
    // The sheet opens at 191, which is not 255, so the first tap makes it opaque and the next one
    // sets 178.
    bind(Names::WHITE, [this] { sheet_.setOpacity(sheet_.opacity() == 255 ? SEE_THROUGH_OPACITY : 255); });
    bind(Names::BACK, [this] { remove(); });
    bind(Names::TRASH, [this] { removeAll(); });
    bind(Names::LABEL, [this] { editBox_->beginEditing(); });
}

void MemoLayer::createEditBox() {
    const std::string font = SentenceManager::getInstance()->getFontName();
    note_.setFont(font);
    note_.setSize({630, 2770});

    editBox_ = &sheet_.addChild(make<EditBox>(Size{WIDTH, 250}, "clear.png"));
    editBox_->setAnchor({0, 1});
    editBox_->setMaxLength(1000);
    editBox_->setDelegate(this);
    editBox_->setVisible(false);
    Text& typed = editBox_->label();
    typed.setFont(font);
    typed.setFontSize(note_.fontSize());
    typed.setTextColor(BLACK);
    typed.setAlignment(Align::Start, Align::Start);
    typed.setPosition({note_.x(), -NOTE_MARGIN});

    typingOverlay_.setLocalZ(TYPING_OVERLAY_Z);
    typingOverlay_.setGlobalZ(TYPING_OVERLAY_Z);
}

void MemoLayer::update(float /*seconds*/) {
    if (const GameScene* scene = GameScene::current()) {
        toolBar_.setY(scene->footer().y());
        editBox_->setY(scene->header().y() - 100);
        note_.setY(editBox_->y() - NOTE_MARGIN);
    }
}

void MemoLayer::show() {
    if (isVisible()) {
        return;
    }
    MemoManager::getInstance()->opened = true;
    swipeHold_.emplace();
    // MemoManager::show() declines while this hold lasts, so the pad cannot be asked for again
    // before close() has finished.
    memoHold_.emplace();
    // This sets the touch lock, which the end of the slide releases.
    GameManager::isTouch = true;
    root_.setOpacity(0);
    sheet_.setOpacity(OPENING_OPACITY);
    setVisible(true);
    slide(-WIDTH, 255, [] { GameManager::isTouch = false; });
}

void MemoLayer::close() {
    MemoManager::getInstance()->opened = false;
    slide(WIDTH, 0, [this] {
        setVisible(false);
        // While the menu is open, closing the pad leaves the banner as it is.
        if (!GameManager::getInstance()->isMenuLayer()) {
            NativeLauncher::showHeaderBanner();
        }
        // The holds last until the slide has ended. A show() before that would find the pad still
        // visible and return, and the pad would slide away all the same.
        memoHold_.reset();
        swipeHold_.reset();
    });
}

// The move is relative: opening takes x from 640 to 0 and closing takes it back to 640, so the two
// have to alternate.
void MemoLayer::slide(float distance, Opacity opacity, Callback arrived) {
    Timeline{{0, Sounds::PAPER, 0.7f},
             {root_, act::easeInOut(act::fadeTo(SLIDE_SECONDS, opacity))},
             {*this, {act::easeInOut(act::moveBy(SLIDE_SECONDS, {distance, 0})), act::call(std::move(arrived))}}}
        .play(*this, Block::OwnInput);
}

void MemoLayer::remove() {
    if (!strokes_.empty()) {
        strokes_.back()->removeFromParent();
        strokes_.pop_back();
    }
}

void MemoLayer::removeAll() {
    note_.setText("");
    // Both copies of the text have to go, because the end of typing copies the edit box's text
    // into the note.
    editBox_->setText("");
    playEffect(Sounds::TRASH);
    Dialog::rest(toolBar_.child<Widget>(Names::TRASH), 1);
    while (!strokes_.empty()) {
        remove();
    }
}

Vec2 MemoLayer::onSheet(const Touch& touch) const {
    // Strokes are children of the sheet, so the touch is converted from world space into the
    // sheet's own coordinates.
    return sheet_.toWorld().inverse().apply(touch.location);
}

DrawNode& MemoLayer::currentStroke() {
    // The node is made at the first ink, so a touch that draws nothing leaves no empty entry for
    // remove() to take back.
    if (!stroke_) {
        stroke_ = &sheet_.addChild(make<DrawNode>(), STROKE_Z);
        strokes_.push_back(stroke_);
    }
    return *stroke_;
}

void MemoLayer::onTouchBegan(const Touch& touch) {
    stroke_ = nullptr;
    // With pen_ empty, the moves and the end of this touch draw nothing.
    pen_ = typing_ ? std::nullopt : std::optional(onSheet(touch));
}

void MemoLayer::onTouchMoved(const Touch& touch) {
    if (pen_) {
        const Vec2 point = onSheet(touch);
        DrawNode& stroke = currentStroke();
        stroke.setOpacity(LINE_OPACITY);
        stroke.drawSegment(*pen_, point, penRadius_, BLACK);
        // The next segment starts here, which joins the line: points 1, 2 and 3 give the segments
        // 1-2 and 2-3 in one node.
        pen_ = point;
    }
}

void MemoLayer::onTouchEnded(const Touch& touch) {
    // No stroke by now means that the finger never moved, so a tap leaves a dot.
    if (pen_ && !stroke_) {
        currentStroke().drawDot(onSheet(touch), penRadius_, BLACK);
    }
}

void MemoLayer::editBoxEditingDidBegin(EditBox& box) {
    typingOverlay_.setVisible(true);
    typingOverlay_.setOpacity(0);
    typingOverlay_.run(act::fadeIn(0.2f));
    box.setVisible(true);
    note_.setVisible(false);
    typing_ = true;
}

void MemoLayer::editBoxEditingDidEnd(EditBox& box) {
    box.setVisible(false);
    typingOverlay_.setVisible(false);
    note_.setVisible(true);
    note_.setText(box.text());
    // Shrinks long text to fit: a height of up to 936 keeps scale 1, and 1872 gives 0.5.
    note_.setScale(NOTE_HEIGHT / std::max(NOTE_HEIGHT, note_.textSize().height));
    // typing_ outlasts the editing by a moment, so that the touch that ended it starts no stroke.
    // The box is asked again because editing may have resumed by then.
    after(0.1f, [this] { typing_ = editBox_->isEditing(); });
}
