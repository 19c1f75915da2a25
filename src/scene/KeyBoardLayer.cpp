/*
 * Slides a keypad into view, gathers up to six digits from its keys and slides it away again.
 * Closing submits nothing: the digits stay readable through entry(), and only a full entry that
 * differs from the host's passcode is cleared.
 */
#include "scene/KeyBoardLayer.h"

#include "core/GameManager.h"
#include "core/ObjectConstants.h"
#include "core/SoundManager.h"
#include "host/Settings.h"
#include "scene/Timeline.h"

using namespace engine;
namespace Names = ObjectConstants::ObjectName;

namespace {

constexpr std::size_t MAX_DIGITS = 6;
constexpr float SLIDE_SECONDS = 0.2f;

} // namespace

Ref<KeyBoardLayer> KeyBoardLayer::create() {
    return make<KeyBoardLayer>();
}

void KeyBoardLayer::init() {
    const Node& root = addLayout(LAYER_NAME);
    keyPanel_ = &root.child(Names::KEY);
    setWidgetEvent(root.child<Widget>(Names::CLOSE), [this] { close(); });
    setupButton(keyPanel_->child<Widget>(Names::OK), [this] { close(); });
    setupButton(keyPanel_->child<Widget>(Names::BACK), [this] {
        if (!entry_.empty()) {
            entry_.pop_back();
        }
    });
    for (const char digit : std::string_view("0123456789")) {
        setupButton(keyPanel_->child<Widget>({&digit, 1}), [this, digit] {
            // A seventh digit is ignored: typing 1234567 leaves 123456.
            if (entry_.size() < MAX_DIGITS) {
                entry_ += digit;
            }
        });
    }
}

void KeyBoardLayer::setupButton(Widget& key, Callback pressed) {
    key.onTouch([&shade = key.child(Names::BLACK), pressed = std::move(pressed)](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Began) {
            playEffect(Sounds::VANITY_BTN, 0.5f);
            shade.run(act::fadeTo(0.1f, 51));
        } else if (phase != TouchPhase::Moved) {
            // The fade has to stop first, or it would go on darkening the key after the shade has
            // been cleared.
            shade.stopAllActions();
            shade.setOpacity(0);
        }
        if (phase == TouchPhase::Ended) {
            pressed();
        }
    });
}

void KeyBoardLayer::show() {
    // A slide down that is still running would end by hiding the layer that is being opened here.
    keyPanel_->stopAllActions();
    Timeline{{*keyPanel_, act::moveTo(SLIDE_SECONDS, {keyPanel_->x(), keyPanel_->size().height})}}.play(*this,
                                                                                                        Block::Input);
    setVisible(true);
}

void KeyBoardLayer::close() {
    if (entry_.size() == MAX_DIGITS && entry_ != host::settings().passcode) {
        // The wrong digits go a second later, not at once, so entry() still returns them until
        // then.
        after(1, [this] { entry_.clear(); });
    }
    keyPanel_->run({act::moveTo(SLIDE_SECONDS, {keyPanel_->x(), 0}), act::call([this] { setVisible(false); })});
}
