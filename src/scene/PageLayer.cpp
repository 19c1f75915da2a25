/*
 * Lays out a page of text as invisible letters, then uncovers them one by one or a group at once.
 * The constructor turns each line into a row node and files its letters under the current group.
 * runAnimation() and runAnimationAll() work on the group at groupIndex_ and end it through
 * endGroup(), which clears running_ and moves on. While finished_ is still false, another
 * runAnimation() starts the next group. Rows are found by the group's index, so centring relies on
 * each line closing its own group.
 */
#include "scene/PageLayer.h"

#include "core/Common.h"
#include "core/GameManager.h"
#include "core/Languages.h"
#include "core/SentenceManager.h"
#include "engine/Director.h"
#include "engine/Utf8.h"
#include "scene/Timeline.h"

#include <regex>

using namespace engine;

namespace {

constexpr float PAGE_WIDTH = 640;
constexpr float WRAP_WIDTH = 600;
constexpr float LINE_HEIGHT = 30;
// In the order of Pattern::COLORS, since customColor() uses one index for both.
constexpr std::array<Color, 5> TAG_COLORS{{{255, 0, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 0}, WHITE}};

} // namespace

PageLayer::PageLayer(std::string_view text) : fontSize_(LanguageRow::device().pageTextSize) {
    setSwallowTouches(false);
    groups_.emplace_back();
    int number = 0;
    for (const std::string& line : Ombrik::Common::splitString(text, "\n")) {
        addRow(line, number++);
    }
    // An "@" at the end of the text opens one group too many: "ab@" gives {a, b} and an empty one.
    if (groups_.size() > 1 && groups_.back().empty()) {
        groups_.pop_back();
    }
}

Ref<PageLayer> PageLayer::createWithText(std::string_view text) {
    return make<PageLayer>(text);
}

void PageLayer::addRow(std::string_view line, int number) {
    Node& row = addChild(make<Node>());
    row.setTag(number);
    row.setPosition({PAGE_WIDTH / 2, 100});

    const std::size_t groupEnd = line.find('@');
    float width = 0;
    for (const std::string& character : splitString(line.substr(0, groupEnd))) {
        addLetter(row, character, width);
        width += character.size() == 1 ? fontSize_ / 2 : fontSize_;
    }
    row.setSize({width, 0});
    if (groupEnd != std::string_view::npos) {
        groups_.emplace_back();
    }
}

void PageLayer::addLetter(Node& row, const std::string& character, float advance) {
    Text& letter = row.addChild(make<Text>(character, SentenceManager::getInstance()->getFontName(), fontSize_));
    letter.setTextColor(currentColor_);
    letter.setAnchor({character.size() == 1 ? 0.7f : 0.3f, 0});
    letter.setOpacity(0);
    // The advance alone picks the line. At size 30, the wide letter at 600 still ends the first
    // line, and the one at 630 opens the second at x = 30. A third line also lifts the row.
    if (advance > 2 * WRAP_WIDTH) {
        letter.setPosition({advance - 2 * WRAP_WIDTH, -2 * LINE_HEIGHT});
        row.setY(120);
    } else if (advance > WRAP_WIDTH) {
        letter.setPosition({advance - WRAP_WIDTH, -LINE_HEIGHT});
    } else {
        letter.setX(advance);
    }
    groups_.back().push_back(&letter);
}

PageLayer::Letters PageLayer::splitString(std::string_view text) {
    Letters letters;
    for (const Character& character : splitCharacters(text)) {
        letters.emplace_back(character.bytes);
    }
    return letters;
}

bool PageLayer::match(const std::string& text, std::string_view pattern) {
    return std::regex_match(text, std::regex(pattern.begin(), pattern.end()));
}

// Leaves `index` on the tag's last character, not on the closing "$". With the opening "$" at 0,
// "size=24" fills 1 to 7: the size is read at offset 5, and the index becomes 7. For "color=Red"
// it grows by 7 + 2 = 9.
void PageLayer::customText(const Letters& letters, std::size_t& index) {
    std::string tag;
    for (std::size_t at = index + 1; at < letters.size() && letters[at] != "$"; ++at) {
        tag += letters[at];
    }
    const auto readSize = [&] {
        if (tag.size() >= 7) {
            fontSize_ = static_cast<float>(Ombrik::Common::stoi(tag.substr(5, 2)));
        }
    };
    if (match(tag, Pattern::BOTH)) {
        readSize();
        currentColor_ = customColor(tag, index);
        index += 1;
    } else if (match(tag, Pattern::SIZE)) {
        readSize();
        index += 7;
    } else if (match(tag, Pattern::COLOR)) {
        currentColor_ = customColor(tag, index);
    }
}

Color PageLayer::customColor(const std::string& tag, std::size_t& index) {
    for (std::size_t i = 0; i < TAG_COLORS.size(); ++i) {
        if (match(tag, Pattern::COLORS[i])) {
            index += Pattern::COLORS[i].size() + 2;
            return TAG_COLORS[i];
        }
    }
    return WHITE;
}

Node& PageLayer::currentRow() const {
    return *children()[groupIndex_];
}

void PageLayer::endGroup() {
    running_ = false;
    letterIndex_ = 0;
    finished_ = groupIndex_ + 1 >= groups_.size();
    groupIndex_ = finished_ ? 0 : groupIndex_ + 1;
}

void PageLayer::runAnimation() {
    running_ = true;
    finished_ = false;
    if (groups_.empty() || letterIndex_ == groups_[groupIndex_].size()) {
        endGroup();
        return;
    }
    const auto& group = groups_[groupIndex_];
    group[letterIndex_++]->setOpacity(255);
    Node& row = currentRow();
    // Each letter pulls the row left by half the average letter width, which keeps the typed part
    // centred: ten letters in a width of 300 move it by 15 each, from 320 to 170.
    if (row.x() > 20) {
        row.setX(row.x() - row.size().width / static_cast<float>(group.size()) / 2);
    }
    // The last group ends with its last letter; an earlier one needs a further call, which finds
    // no letter left.
    if (groupIndex_ + 1 == groups_.size() && letterIndex_ == group.size()) {
        endGroup();
    }
}

void PageLayer::runAnimationAll() {
    constexpr float FADE_SECONDS = 0.4f;

    if (!groups_.empty()) {
        Timeline{Timeline::Step::hold(0, FADE_SECONDS)}.play(*this, Block::Input);
        Node& row = currentRow();
        const float width = row.size().width;
        row.setX(width > WRAP_WIDTH ? 35 : (PAGE_WIDTH - width - fontSize_) / 2);
        for (Text* letter : groups_[groupIndex_]) {
            letter->run(act::fadeIn(FADE_SECONDS));
        }
    }
    // Runs at once, while the letters are still fading in.
    endGroup();
}

void PageLayer::reset() {
    groupIndex_ = 0;
    letterIndex_ = 0;
    finished_ = false;
    running_ = true;
    for (const auto& group : groups_) {
        for (Text* letter : group) {
            // A fade-in that is still running would show the letter again.
            letter->stopAllActions();
            letter->setOpacity(0);
        }
    }
}
