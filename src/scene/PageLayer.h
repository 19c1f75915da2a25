#pragma once

#include "scene/BaseLayer.h"

#include <array>

/// One page of narration, typed out letter by letter. "@" ends a group: what is typed before the page waits for a tap.
class PageLayer final : public BaseLayer {
public:
    using Letters = std::vector<std::string>;
    using Groups = std::vector<std::vector<engine::Text*>>;

    /// The tags of the markup, which stand between two "$".
    struct Pattern {
        static constexpr std::string_view SIZE = ".*size.*";
        static constexpr std::string_view COLOR = ".*color.*";
        static constexpr std::string_view BOTH = ".*both.*";
        static constexpr std::array<std::string_view, 5> COLORS{".*Red.*", ".*Blue.*", ".*Yellow.*", ".*Green.*",
                                                                ".*White.*"};
    };

    explicit PageLayer(std::string_view text);
    static engine::Ref<PageLayer> createWithText(std::string_view text);

    /// Into UTF-8 characters.
    static Letters splitString(std::string_view text);
    static bool match(const std::string& text, std::string_view pattern);
    /// Takes on the size or colour of the tag that follows `index`, and moves `index` past it.
    void customText(const Letters& letters, std::size_t& index);
    static engine::Color customColor(const std::string& tag, std::size_t& index);

    /// Types one letter.
    void runAnimation();
    /// Shows the rest of the group.
    void runAnimationAll();
    void reset();
    bool isFinishAnimete() const { return finished_; }
    bool isRunningAnimete() const { return running_; }
    /// Forgets the groups; the letters stay on screen.
    void release() { groups_.clear(); }
    const Groups& getLabel() const { return groups_; }

private:
    void addRow(std::string_view line, int number);
    void addLetter(engine::Node& row, const std::string& character, float advance);
    /// The row that is kept centred while the current group is typed.
    engine::Node& currentRow() const;
    void endGroup();

    Groups groups_;
    std::size_t groupIndex_ = 0;
    std::size_t letterIndex_ = 0;
    float fontSize_;
    engine::Color currentColor_ = engine::WHITE;
    bool finished_ = false;
    bool running_ = true;
};
