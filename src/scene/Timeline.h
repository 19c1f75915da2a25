#pragma once

#include "engine/Timeline.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace engine {
class Node;
}
enum class Items;

/// What a timeline keeps away while it plays.
enum class Block {
    None,
    /// The shared block: whichever of its ends comes first, direct or timed, ends it.
    Input,
    /// Input, with the bars hidden, unless they are hidden already.
    CutScene,
    /// A block of its own, which nothing ends early.
    OwnInput,
    OwnCutScene,
    /// The bars alone hidden.
    Bars,
};

/// What happens on a screen, as one value: actions on its nodes, and calls at their times. It is played with the
/// block that it needs, which lasts as long as the timeline unless a length is given beside it.
class Timeline {
public:
    struct Step {
        Step(engine::Node& node, engine::Action action) : node(&node), action(std::move(action)) {}
        Step(float at, engine::Node& node, engine::Action action) : at(at), node(&node), action(std::move(action)) {}
        Step(float at, engine::Callback call) : at(at), call(std::move(call)) {}
        Step(float at, const char* sound, float volume = 1);

        /// When the step ends, or for a call, when it runs.
        engine::Ticks end() const;

        float at = 0;
        engine::Node* node = nullptr;
        std::optional<engine::Action> action;
        engine::Callback call;
    };

    struct Played {
        const Timeline& timeline;
        Block block;
        engine::Ticks length;
    };

    /// A length for a block that lasts until it is released. Such a block is always the shared one.
    static constexpr float OPEN = -1;

    Timeline(std::initializer_list<Step> steps = {}) : steps_(steps) {}
    Timeline& add(Step step);

    engine::Ticks duration() const;
    /// Holds the block, timed on the scene so that it ends also when `owner` has gone, then starts the steps in
    /// their order: those at 0 at once, the others after their delay on `owner`.
    void play(engine::Node& owner, Block block, std::optional<float> seconds = {}) const;
    /// The steps that go on changing a node after `length`.
    std::vector<const Step*> outlasting(engine::Ticks length) const;

    /// Sees each timeline as it begins to play.
    static inline std::function<void(const Played&)> onPlay;

private:
    std::vector<Step> steps_;
};

namespace verbs {
Items selectedItem();
void give(Items item);
void consume(Items item);
void release(Block block);
} // namespace verbs

/// The words that close-ups and items' windows share. `Self` is the node on which their timelines run.
template <class Self>
class Verbs {
public:
    static Items selectedItem() { return verbs::selectedItem(); }
    static bool selected(Items item) { return selectedItem() == item; }
    static void give(Items item) { verbs::give(item); }
    static void consume(Items item) { verbs::consume(item); }

    /// Plays the timeline under its block, for `seconds` where a length other than the timeline's is wanted.
    void play(Block block, const Timeline& timeline, std::optional<float> seconds = {}) {
        timeline.play(static_cast<Self&>(*this), block, seconds);
    }
    /// Ends an open block, which any screen may have played, and shows the bars again after a cut-scene.
    static void release(Block block) { verbs::release(block); }
};
