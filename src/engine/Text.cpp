/*
 * Draws a text in a box and keeps its layout between frames. Changes of text, font, size or box go
 * through invalidate(), which drops the layout, sets the widget's size anew and queues the text
 * for a check; colours and alignment do not touch the layout and need none of that.
 * Runtime::checkTexts() later works off the queue, and logs shown texts that have no font, lack a
 * glyph or overflow their box.
 */
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Painter.h"
#include "engine/Runtime.h"
#include "engine/TextLayout.h"
#include "engine/Utf8.h"
#include "engine/Widget.h"

namespace engine {

namespace {

constexpr float OUTLINE_PER_FONT_SIZE = 0.06f;
// One copy every 45 degrees, at a distance of 3 for a font size of 50.
constexpr int OUTLINE_COPIES = 8;

float indent(Align align, float spare) {
    return align == Align::Start ? 0 : align == Align::Center ? spare / 2 : spare;
}

} // namespace

Text::Text() = default;

Text::Text(std::string_view text, std::string_view font, float fontSize) : text_(text), fontSize_(fontSize) {
    setFont(font);
}

const std::string& Text::text() const {
    return text_;
}

void Text::setText(std::string_view text) {
    if (text != text_) {
        text_ = text;
        invalidate();
    }
}

void Text::setFont(std::string_view file) {
    // An unknown font leaves the path empty, so layout() falls back to the default font.
    fontPath_ = file.empty() ? "" : files().find(file).value_or("");
    if (!file.empty() && fontPath_.empty()) {
        logError("missing font %s", std::string(file).c_str());
    }
    invalidate();
}

float Text::fontSize() const {
    return fontSize_;
}

void Text::setFontSize(float size) {
    fontSize_ = size;
    invalidate();
}

void Text::setTextColor(Color color) {
    textColor_ = color;
}

void Text::setOutline(std::optional<Color> color) {
    outline_ = color;
}

void Text::setAlignment(Align horizontal, Align vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
}

Size Text::textSize() const {
    // An empty text would still be laid out as one line with a height.
    return text_.empty() ? Size{} : layout().size();
}

void Text::setSize(Size size) {
    room_ = size;
    invalidate();
}

Ref<Node> Text::clone() const {
    auto copy = make<Text>();
    copyTo(*copy);
    copy->text_ = text_;
    copy->fontPath_ = fontPath_;
    copy->fontSize_ = fontSize_;
    copy->textColor_ = textColor_;
    copy->outline_ = outline_;
    copy->horizontal_ = horizontal_;
    copy->vertical_ = vertical_;
    copy->room_ = room_;
    return copy;
}

const TextLayout& Text::layout() const {
    const std::string& font = fontPath_.empty() ? runtime().defaultFontPath : fontPath_;
    if (!layout_ || layout_->fontPath != font) {
        // An input text gets no height limit, so it keeps its size and overflows instead of
        // shrinking.
        layout_ = std::make_shared<const TextLayout>(
            TextLayout::fit(text_, font, fontSize_, {room_.width, isInput_ ? 0 : room_.height}));
    }
    return *layout_;
}

void Text::invalidate() {
    layout_.reset();
    // A side without room takes the text's length, which has to be measured after the reset above.
    // Text::setSize() would store it as room and come back here.
    Widget::setSize(
        {room_.width > 0 ? room_.width : textSize().width, room_.height > 0 ? room_.height : textSize().height});
    requestCheck();
}

Vec2 Text::lineOrigin(std::size_t line) const {
    const TextLayout& laid = layout();
    const float spare = size().height - laid.size().height;
    // Centred in a height of 100, two lines of 30 get a top of 80 and origins at 50 and 20. An
    // input text that overflows is aligned to its end, so its last line stays in the box.
    const float top = size().height - indent(isInput_ && spare < 0 ? Align::End : vertical_, spare);
    return {indent(horizontal_, size().width - laid.lines[line].width),
            top - laid.lineHeight * static_cast<float>(line + 1)};
}

void Text::paint(Painter& painter) const {
    if (text_.empty() || layout().fontPath.empty()) {
        return;
    }
    const TextLayout& laid = layout();
    const auto paintLines = [&](Vec2 offset, Color color) {
        for (std::size_t i = 0; i < laid.lines.size(); ++i) {
            if (!laid.lines[i].text.empty()) {
                painter.draw(DrawText{laid.lines[i].text, laid.fontPath, laid.fontSize, lineOrigin(i) + offset}, color);
            }
        }
    };
    for (int i = 0; outline_ && i < OUTLINE_COPIES; ++i) {
        const float angle = radians(360.0f * static_cast<float>(i) / OUTLINE_COPIES);
        paintLines(Vec2{std::cos(angle), std::sin(angle)} * (laid.fontSize * OUTLINE_PER_FONT_SIZE), *outline_);
    }
    paintLines({}, textColor_);
}

void Text::runningChanged() {
    requestCheck();
}

void Text::requestCheck() {
    // The constructor comes here through setFont() before a shared pointer owns the text, so
    // isRunning() is tested ahead of shared_from_this(). The flag is set last, only when the text
    // really is queued, which keeps it from being queued twice.
    if (isRunning() && !isInput_ && !text_.empty() && !std::exchange(awaitsCheck_, true)) {
        runtime().uncheckedTexts.push_back(std::static_pointer_cast<Text>(shared_from_this()));
    }
}

void Text::check() {
    if (text_.empty() || text_ == lastReported_) {
        return;
    }
    const auto report = [&](const std::string& fault) {
        lastReported_ = text_;
        const std::string& where = name().empty() && parent() ? parent()->name() : name();
        logError("the text \"%s\" of \"%s\" %s", text_.c_str(), where.c_str(), fault.c_str());
    };
    const TextLayout& laid = layout();
    if (laid.fontPath.empty()) {
        return report("has no font");
    }
    for (const Character& character : splitCharacters(text_)) {
        if (character.code > ' ' && !backend().hasGlyph(laid.fontPath, character.code)) {
            return report("needs \"" + std::string(character.bytes) + "\", which " + laid.fontPath + " lacks");
        }
    }
    if (!laid.fitsIn(room_)) {
        report("does not fit its box");
    }
}

void Runtime::checkTexts() {
    // check() must not queue texts, as the vector is being rewritten here.
    std::erase_if(uncheckedTexts, [](const std::weak_ptr<Text>& waiting) {
        const Ref<Text> text = waiting.lock();
        if (!text) {
            return true;
        }
        // A text that no longer runs leaves the queue unchecked; runningChanged() can queue it
        // again.
        if (text->isRunning()) {
            if (!text->isShown()) {
                return false;
            }
            text->check();
        }
        text->awaitsCheck_ = false;
        return true;
    });
}

} // namespace engine
