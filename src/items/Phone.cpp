/*
 * Runs the phone's window, from a flat picture to a lit screen whose content depends on the item
 * type and on the progress made. tap() leads to switchOn(), which sets up the pattern lock, the
 * mail box or a plain screen. In the lock, touches on a dot feed join() and traceTo(), the rules
 * object judges, and unlock() or showErrorMessage() ends the trace. In the mail box, a right
 * address completes a condition that later openings, and the closing of the window, act on.
 */
#include "items/Phone.h"

#include "core/Constants.h"
#include "core/CsvManager.h"
#include "core/ItemManager.h"
#include "core/ObjectConstants.h"
#include "core/Progress.h"
#include "core/SentenceManager.h"
#include "core/Sounds.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "host/NativeLauncher.h"
#include "items/ItemListLayer.h"
#include "scene/EditBoxLayer.h"
#include "scene/GameScene.h"

#include <algorithm>
#include <cctype>

using namespace engine;
using ObjectConstants::ObjectName::BAR;
using ObjectConstants::ObjectName::RING;

namespace {

constexpr const char* LOCK = "lock_disp";
constexpr const char* PROMPT = "lock_disp/label";
constexpr const char* CLOCK = "1200";

/// A trace that leaves this part of the screen has failed.
constexpr Rect TRACE_AREA{20, 110, 450, 800};
constexpr float BAR_LENGTH = 100;
constexpr Color TRACE_COLOR{0, 161, 255};
constexpr Color ERROR_COLOR{255, 0, 0};

void stretchBar(const Widget& dot, Vec2 end) {
    Node& bar = dot.child(BAR);
    // The bar starts at its dot and is scaled along its length only: from (100, 100) to (100, 250)
    // the distance is 150, which gives a scale of 1.5. Retracting passes the dot's own position,
    // so the scale becomes 0.
    bar.setRotation(Phone::getAngle(dot.position(), end));
    bar.setScale((end - dot.position()).length() / BAR_LENGTH, 1);
}

void retractBar(const Widget& dot) {
    stretchBar(dot, dot.position());
}

/// The screens that a chapter's phone never shows. They would be decoded with the rest, and are the most of its
/// pictures.
struct UnusedScreens {
    std::vector<Items> phones;
    std::vector<const char*> screens;
};
// switchOn() must not reach for a screen that is listed here for its phone, because build()
// removes it from the tree. The evening's phone, for one, shows only "scan" or "web_", so even its
// status bar can go.
const std::vector<UnusedScreens> UNUSED_SCREENS{
    {{Items::Phone}, {"home", "mail", "scan", "web_"}},
    // The power bank turns into the morning's phone in its window.
    {{Items::MorningPhone, Items::PowerBank}, {CLOCK, LOCK, "scan", "web_"}},
    {{Items::EveningPhone}, {CLOCK, LOCK, "home", "mail", "time", "battery"}},
};

char upper(char letter) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char may hold.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

} // namespace

void Phone::build() {
    addOverlay(LAYER_NAME);
    screen_ = &part("Phone");
    for (const auto& [phones, screens] : UNUSED_SCREENS) {
        if (std::ranges::count(phones, itemType) > 0) {
            for (const char* screen : screens) {
                screen_->child(screen).removeFromParent();
            }
        }
    }
    // Those of their pictures that are not read by then are never read.
    after(0, [] { textures().removeUnused(); });
}

void Phone::tap() {
    // Every type but Items::Phone stays a flat picture until the power bank has been used, and
    // leaves its taps to the base class. mix() uses the power bank up, so a later tap switches the
    // screen on.
    const bool flat = itemType != Items::Phone && !used(Items::PowerBank);
    if (flat) {
        ItemLayer::tap();
    } else if (!screen_->isVisible()) {
        // The visible screen keeps further taps out. A second run would append the same dots to
        // dots_ again.
        switchOn();
    }
}

bool Phone::canMix() const {
    return (itemType == Items::MorningPhone && selectedItem() == Items::PowerBank) ||
           (itemType == Items::PowerBank && selectedItem() == Items::MorningPhone);
}

// It ends the same way whichever of the two was shown: the power bank is spent and the window
// shows the morning's phone.
void Phone::mix() {
    consume(Items::PowerBank);
    changeTexture(Items::MorningPhone);
}

void Phone::switchOn() {
    // The screen takes the place of the small picture, and of the window's round backing.
    setCascadeOpacity(false);
    // With the cascade off, this hides only the node's own picture; the screen is its child and
    // would otherwise vanish too.
    setOpacity(0);
    if (auto* panel = dynamic_cast<ImageView*>(parent())) {
        panel->loadTexture(Constants::ImageFileName::CLEAR);
    }
    screen_->setVisible(true);

    if (itemType == Items::EveningPhone) {
        screen_->child(done(Conditions::CupScanned) ? "web_" : "scan").setVisible(true);
    } else if (itemType == Items::MorningPhone) {
        showStatusBar();
        setupMail();
    } else if (done(Conditions::PhoneUnlocked)) {
        showStatusBar();
        screen_->child(CLOCK).setVisible(true);
    } else {
        setup();
    }
}

void Phone::showStatusBar() {
    screen_->child("time").setVisible(true);
    screen_->child("battery").setVisible(true);
}

// The pattern lock.

// A bar drawn pointing right, turned to point from a to b.
float Phone::getAngle(Vec2 a, Vec2 b) {
    return rotationAlong(b - a);
}

void Phone::setup() {
    Node& lock = screen_->child(LOCK);
    lock.setVisible(true);
    prompt(Sentences::TracePattern);
    std::vector<Vec2> places;
    // The number is the dot's name and its tag, and dots_ and places are filled in that order, so
    // dot n is at index n - 1 in both. The loop runs to the length of the password, so the lock
    // has as many dots as the answer has entries.
    for (int number = 1; number <= std::ssize(PASSWORD); ++number) {
        auto& dot = lock.child<Widget>(std::to_string(number));
        dot.setTag(number);
        retractBar(dot);
        setupButton(dot);
        dots_.push_back(&dot);
        places.push_back(dot.position());
    }
    lock_.emplace(std::move(places),
                  std::vector<PatternLock::Pattern>{{PASSWORD.begin(), PASSWORD.end()},
                                                    {PASSWORD_REVERS.begin(), PASSWORD_REVERS.end()}},
                  DOT_REACH, TRACE_AREA);
    log("setup");
}

// The dot on which a trace begins keeps the touch to its end.
void Phone::setupButton(Widget& dot) {
    dot.onTouch([this, &dot](TouchPhase phase, const Touch& touch) {
        if (phase == TouchPhase::Began) {
            log("began");
            join(dot);
        } else if (getPatternCount() == 0) {
            // The trace was judged while the finger was still down.
        } else if (phase == TouchPhase::Moved) {
            traceTo(screen_->toWorld().inverse().apply(touch.location));
        } else {
            // A touch that ends with dots still joined has stopped short, as a right trace would
            // already have been cleared by unlock().
            showErrorMessage();
        }
    });
}

// Ring and bar are set afresh, since a failed trace leaves the ring red and both faded out. The
// bar starts at length 0 and follows the finger from the next move on.
void Phone::join(Widget& dot) {
    dot.child(RING).setColor(TRACE_COLOR);
    dot.child(RING).run(act::fadeIn(0.2f));
    dot.child(BAR).setOpacity(255);
    retractBar(dot);
    lock_->join(dot.tag());
}

void Phone::traceTo(Vec2 finger) {
    log("moved");
    log("x = %f y = %f", static_cast<double>(finger.x), static_cast<double>(finger.y));
    Widget* next = getNextButton(finger);
    // This must come before join(), which makes the next dot the current one. The last dot's bar
    // snaps to the centre of the dot just reached, or else ends at the finger.
    stretchBar(currentDot(), next ? next->position() : finger);
    if (next) {
        join(*next);
    }
    // Judging after join() lets the dot just reached complete the pattern without a further move.
    switch (lock_->judge(finger)) {
    case PatternLock::Verdict::Right:
        unlock();
        break;
    case PatternLock::Verdict::Wrong:
        showErrorMessage();
        break;
    case PatternLock::Verdict::Tracing:
        break;
    }
}

Widget* Phone::getNextButton(Vec2 finger) const {
    const std::optional<int> dot = lock_->nextDot(finger);
    return dot ? dots_.at(static_cast<std::size_t>(*dot - 1)) : nullptr;
}

void Phone::endTrace() {
    // The bar is retracted before the trace is cleared, because currentDot() reads the last entry
    // of the trace. Callers must have at least one dot joined. The empty trace then tells the
    // touch handler to ignore the rest of the touch.
    retractBar(currentDot());
    lock_->clear();
}

void Phone::unlock() {
    endTrace();
    showStatusBar();
    screen_->child(CLOCK).setVisible(true);
    Node& lock = screen_->child(LOCK);
    Timeline unlocking{{0, Sounds::DOOR_OPEN_LIGHT},
                       {screen_->child(PROMPT), act::fadeOut(1)},
                       {lock, {act::delay(0.5f), act::fadeOut(1), act::call([&lock] { lock.setVisible(false); })}}};
    for (Widget* dot : dots_) {
        unlocking.add({*dot, act::fadeOut(1)});
    }
    play(Block::Input, unlocking);

    // The batch lasts to the end of the method, so that the condition and the spent item go into
    // one save.
    const CsvManager::Batch oneSave;
    complete(Conditions::PhoneUnlocked);
    // The stars have nothing more to tell. The refill also gives the phone's slot its new picture.
    consume(Items::Binoculars);
}

void Phone::showErrorMessage() {
    endTrace();
    const Action linger{act::delay(1), act::fadeOut(0.5f)};
    // Rings and bars are gone after 1 + 0.5 seconds, and the prompt returns to its first text at
    // 1.6. Input is blocked meanwhile, so no new trace can start among fading rings.
    Timeline lingering{{1.6f, [this] { localize(screen_->child<Text>(PROMPT), Sentences::TracePattern); }}};
    for (const Widget* dot : dots_) {
        dot->child(RING).setColor(ERROR_COLOR);
        lingering.add({dot->child(RING), linger});
        lingering.add({dot->child(BAR), linger});
    }
    play(Block::Input, lingering);
    prompt(Sentences::WrongPattern);
}

void Phone::prompt(Sentences text) {
    auto& label = screen_->child<Text>(PROMPT);
    localize(label, text);
    // Three rounds of 0.2 seconds make it blink for 0.6 seconds, and each round ends on a fade in,
    // so the text stays visible.
    label.run(act::repeat({act::fadeOut(0.1f), act::fadeIn(0.1f)}, 3));
}

// The mail box.

void Phone::setupMail() {
    const bool answered = done(Conditions::MailAnswered);
    screen_->child("home").setVisible(true);
    screen_->child("home/red").setVisible(answered);
    screen_->child("mail/pass").setVisible(answered);
    setWidgetEvent(screen_->child<Widget>("home/icon1"), [this] { openMail(); });
    // The address can be typed only while there is no answer yet; afterwards the same place shows
    // the reply.
    if (!answered) {
        EditBoxLayer& box = screen_->child("mail").addChild(EditBoxLayer::create({300, 720, 300, 80}));
        box.setName("address");
        box.setMaxLength(12);
        box.setDelegate(this);
        box.textLabel->setY(box.size().height / 2);
    }
}

void Phone::openMail() {
    constexpr float zoomTime = 0.2f;
    auto& icon = screen_->child<Widget>("home/icon1");
    // The icon works once per window, so the zoom cannot be started again over an open mail.
    icon.setTouchEnabled(false);

    Node& mail = screen_->child("mail");
    mail.setOpacity(0);
    mail.setPosition(icon.position());
    mail.setScale(0);
    mail.setVisible(true);
    play(Block::Input, {{mail, act::together({act::fadeIn(zoomTime), act::scaleTo(zoomTime, 1),
                                              act::moveTo(zoomTime, screen_->size().center())})},
                        // The game's rule: the mail opens for half a second without input.
                        Step::hold(0, 0.5f)});
    // Only a mail opened after the answer counts as read. An answer typed in this same window does
    // not, as the icon is already disabled: the phone has to be opened again.
    if (done(Conditions::MailAnswered)) {
        complete(Conditions::ReplyHeeded);
    }
}

bool Phone::isMailAddress(std::string_view typed) {
    std::string capitals(MAIL_ADDRESS);
    std::ranges::transform(capitals, capitals.begin(), upper);
    // For an address "abc1", this accepts "ABC1", and the steps below accept "abc1", "abc1 ",
    // "Abc1" and "Abc1 ", but not "aBc1".
    if (typed == capitals) {
        return true;
    }
    if (typed.ends_with(' ')) {
        typed.remove_suffix(1);
    }
    // The test of the first letter also guards substr(1), which would throw on an empty text, such
    // as a single blank leaves behind.
    return typed == MAIL_ADDRESS || (typed.starts_with(capitals.front()) && typed.substr(1) == MAIL_ADDRESS.substr(1));
}

void Phone::editBoxReturn(EditBox& box) {
    after(0.1f, [this, &box, typed = box.text()] {
        // A right address has no effect until the books are sorted, so guessing it does not skip
        // that step.
        if (done(Conditions::MorningBooksSorted) && isMailAddress(typed)) {
            playEffect(Sounds::BTN_CUTE, 0.2f);
            play(Block::Input, {{screen_->child("mail"), act::fadeOut(1)}});
            complete(Conditions::MailAnswered);
            box.setVisible(false);
        }
        NativeLauncher::hideNavigationBar();
    });
}

// The reply arrives a little after the phone has been put away.
void Phone::onWindowClosed() {
    if (done(Conditions::MailAnswered)) {
        auto& bar = dynamic_cast<ItemListLayer&>(GameScene::current()->getItemListLayer());
        // The timer runs on the bar because the phone goes with its window, long before the three
        // seconds are over.
        bar.after(3, [&bar] {
            bar.loadTexture();
            bar.vib();
        });
    }
}
