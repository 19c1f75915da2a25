/*
 * Edits a string from the keyboard and shows it in an inner Text node. Committed text and the
 * input method's unfinished composition are kept apart and joined only for display. One box at a
 * time owns the keyboard, through the runtime's input dispatcher: beginEditing() takes it and
 * releaseKeyboard() gives it back. Typing and erasing go through edit(), which tells the delegate
 * of real changes, while setText() tells nobody.
 */
#include "engine/EditBox.h"

#include "engine/Director.h"
#include "engine/Painter.h"
#include "engine/Runtime.h"
#include "engine/TextLayout.h"
#include "engine/Utf8.h"

namespace engine {

namespace {

constexpr float PADDING = 8;
constexpr float STROKE = 2;
constexpr double BLINK_SECONDS = 1;

} // namespace

EditBox::EditBox(Size size, std::string_view background) {
    // Comes first, because label() and setSize() both need the inlay.
    setInlay(make<Text>());
    Text& shown = label();
    shown.isInput_ = true;
    shown.setAnchor({0, 0});
    shown.setX(PADDING);
    shown.setClipping(true);
    shown.setTextColor(BLACK);
    shown.setAlignment(Align::Start, Align::Center);
    EditBox::setSize(size);
    loadTexture(background);
    setTouchEnabled(true);
}

EditBox::~EditBox() {
    releaseKeyboard();
}

const std::string& EditBox::text() const {
    return text_;
}

void EditBox::setText(std::string_view text) {
    const std::vector<Character> characters = splitCharacters(text);
    if (maxLength_ && characters.size() > *maxLength_) {
        // Cuts at a character boundary, not at a byte count. With a limit of 2, "aéb" is cut where
        // its third character starts, at byte 3, which leaves "aé".
        text = {text.data(), characters[*maxLength_].bytes.data()};
    }
    text_ = text;
    // Drops any composition and refreshes the label.
    compose({});
}

Text& EditBox::label() {
    return static_cast<Text&>(*inlay());
}

void EditBox::setMaxLength(int length) {
    maxLength_ = length > 0 ? std::optional<std::size_t>(length) : std::nullopt;
}

void EditBox::setInputMode(InputMode mode) {
    mode_ = mode;
}

void EditBox::setDelegate(EditBoxDelegate* delegate) {
    delegate_ = delegate;
}

void EditBox::setSize(Size size) {
    ImageView::setSize(size);
    label().setSize({size.width - 2 * PADDING, size.height});
}

void EditBox::beginEditing() {
    if (editing_) {
        return;
    }
    InputDispatcher& input = runtime().input;
    if (EditBox* other = input.keyboardOwner()) {
        other->endEditing();
    }
    // The delegate of the box just ended may have begun editing another one. That box only loses
    // the keyboard, without its delegate being told, so the two cannot go on handing it over.
    if (EditBox* chosenByDelegate = input.keyboardOwner()) {
        chosenByDelegate->releaseKeyboard();
    }
    // Set before the delegate is called, so that a nested call returns at once.
    editing_ = true;
    input.setKeyboardOwner(this);
    backend().setTextInput(toWorld().bounds(box()));
    if (delegate_) {
        delegate_->editBoxEditingDidBegin(*this);
    }
}

bool EditBox::isEditing() const {
    return editing_;
}

void EditBox::endEditing() {
    // Released first, so the delegate may begin editing another box from its callback.
    releaseKeyboard();
    if (delegate_) {
        delegate_->editBoxEditingDidEnd(*this);
    }
    // Checked again, as the first callback may have removed the delegate.
    if (delegate_) {
        delegate_->editBoxReturn(*this);
    }
}

void EditBox::releaseKeyboard() {
    // The exchange makes a second call harmless. Without a runtime, as when the box outlives the
    // director, there is no keyboard to give back.
    if (std::exchange(editing_, false) && Runtime::current()) {
        runtime().input.setKeyboardOwner(nullptr);
        backend().setTextInput(std::nullopt);
        compose({});
    }
}

void EditBox::runningChanged() {
    // The delegate is not told: it is usually on its way out too.
    if (!isRunning()) {
        releaseKeyboard();
    }
}

void EditBox::onTouchEnded(const Touch& touch) {
    ImageView::onTouchEnded(touch);
    if (isRunning() && covers(touch.location)) {
        beginEditing();
    }
}

void EditBox::type(std::string_view text) {
    std::string edited = text_;
    for (const auto& [code, bytes] : splitCharacters(text)) {
        // Full-width digits become ASCII ones, so '３' is stored as '3'. Other modes take anything
        // but control characters below the space and the replacement character.
        if (mode_ == InputMode::Numeric && code >= U'０' && code <= U'９') {
            edited += static_cast<char>('0' + (code - U'０'));
        } else if (mode_ == InputMode::Numeric ? code >= '0' && code <= '9' : code >= ' ' && code != U'\uFFFD') {
            edited += bytes;
        }
    }
    edit(edited);
}

void EditBox::compose(std::string_view text) {
    composition_ = text;
    label().setText(text_ + composition_);
}

void EditBox::eraseLast() {
    // While it composes, the input method has the key.
    if (composition_.empty() && !text_.empty()) {
        // Removes a whole character, which may be several bytes: two for "é".
        edit(text_.substr(0, text_.size() - splitCharacters(text_).back().bytes.size()));
    }
}

void EditBox::edit(std::string_view text) {
    const std::string before = text_;
    setText(text);
    // Typing into a full box leaves the text as it was, and then the delegate hears nothing.
    if (text_ != before && delegate_) {
        delegate_->editBoxTextChanged(*this);
    }
}

void EditBox::paint(Painter& painter) const {
    ImageView::paint(painter);
    if (!editing_) {
        return;
    }
    const auto& shown = static_cast<const Text&>(*inlay());
    const TextLayout& layout = shown.layout();
    const TextLayout::Line& last = layout.lines.back();
    const Vec2 end =
        shown.lineOrigin(layout.lines.size() - 1) + Vec2{last.width, (layout.lineHeight - layout.fontSize) / 2};
    const Painter pen = painter.with(WHITE, 255, shown.toParent());
    if (!composition_.empty()) {
        // A composition may have wrapped, so its underline is no wider than the last line.
        const float width =
            std::min(last.width, TextLayout::wrap(composition_, layout.fontPath, layout.fontSize, 0).size().width);
        pen.fill({end.x - width, end.y - STROKE, width, STROKE}, shown.textColor_);
    }
    // The caret shows in the first half of each blink period.
    if (std::fmod(runtime().seconds(), BLINK_SECONDS) < BLINK_SECONDS / 2) {
        pen.fill({end.x, end.y, STROKE, layout.fontSize}, shown.textColor_);
    }
}

} // namespace engine
