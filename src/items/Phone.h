#pragma once

#include "engine/EditBox.h"
#include "items/ItemLayer.h"
#include "items/PatternLock.h"

#include <Answers.h>

#include <algorithm>
#include <optional>

enum class Sentences;

/// The phone of each chapter, and the power bank that charges the morning's. A tap switches its screen on: a pattern
/// lock at night, a mail box in the morning, a scanner in the evening.
class Phone final : public ItemClass<Phone>, private engine::EditBoxDelegate {
public:
    static constexpr const char* LAYER_NAME = "Phone.csb";
    static constexpr auto PASSWORD = Answers::PhonePattern;
    /// The pattern may be traced from either end.
    static constexpr auto PASSWORD_REVERS = [] {
        auto pattern = PASSWORD;
        std::ranges::reverse(pattern);
        return pattern;
    }();
    /// The trace joins a dot that is nearer than this.
    static constexpr float DOT_REACH = 50;
    /// The morning's bookshelf spells it, one character to a spine.
    static constexpr std::string_view MAIL_ADDRESS = Answers::MailAddress;

    /// Allows for what a touch keyboard does: a capital at the start, a blank at the end, or capitals throughout.
    static bool isMailAddress(std::string_view typed);
    /// Clockwise degrees of the line from a to b, from 0 up to 360.
    static float getAngle(engine::Vec2 a, engine::Vec2 b);

    bool canMix() const override;
    void mix() override;
    void onWindowClosed() override;

private:
    void build() override;
    void tap() override;
    void switchOn();
    void showStatusBar();

    // The pattern lock.
    void setup();
    void setupButton(engine::Widget& dot);
    void join(engine::Widget& dot);
    void traceTo(engine::Vec2 finger);
    engine::Widget* getNextButton(engine::Vec2 finger) const;
    std::size_t getPatternCount() const { return lock_ ? lock_->trace().size() : 0; }
    engine::Widget& currentDot() const { return *dots_.at(static_cast<std::size_t>(lock_->trace().back() - 1)); }
    void endTrace();
    void unlock();
    void showErrorMessage();
    void prompt(Sentences text);

    // The mail box.
    void setupMail();
    void openMail();
    void editBoxReturn(engine::EditBox& box) override;

    engine::Node* screen_ = nullptr;
    /// In the order of their numbers, which are their tags.
    std::vector<engine::Widget*> dots_;
    /// Its rules, and the dots joined so far; made by setup().
    std::optional<PatternLock> lock_;
};
