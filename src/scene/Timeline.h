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

/// What happens on a screen, as one value: actions on its nodes, calls, sounds, the curtain, leaving, each at its
/// time. It is played with the block that it needs, which lasts as long as the timeline: a step says each second of it.
class Timeline {
public:
    struct Step {
        enum class Kind { Act, Call, Curtain, Dark, Leave, Hold, HandDown, Release };

        Step(engine::Node& node, engine::Action action) : node(&node), action(std::move(action)) {}
        Step(float at, engine::Node& node, engine::Action action) : at(at), node(&node), action(std::move(action)) {}
        Step(float at, engine::Callback call) : kind(Kind::Call), at(at), call(std::move(call)) {}
        Step(float at, const char* sound, float volume = 1);

        /// Fades to black and back in 3 s. `inTheDark` runs half way, if the timeline's owner is still there.
        static Step curtain(float at, engine::Callback inTheDark = {});
        /// The same black pass, `fade` seconds each way, for a screen that goes on whatever is left of the owner.
        static Step dark(float at, float fade, engine::Callback inTheDark);
        /// Behind the curtain, plays the sound, if any, and pops the owner.
        static Step leaveBehindCurtain(float at, const char* sound = nullptr, float volume = 1);
        /// Pops the owner, if it is on top, and `below` layers under it.
        static Step leave(float at, int below = 0);
        /// Keeps the block `seconds` longer, changing nothing: for what another screen does meanwhile.
        static Step hold(float at, float seconds);
        /// Leaves the block open from the start, for whatever comes next to release.
        static Step handDown();
        /// Ends an open block, timed on the scene, so that it comes also after the owner has gone.
        static Step release(float at, Block block);

        /// When the step ends, or for a call, when it runs.
        engine::Ticks end() const;

        /// A step of that kind, which does nothing of itself.
        static Step of(float at, Kind kind);

        Kind kind = Kind::Act;
        float at = 0;
        engine::Node* node = nullptr;
        std::optional<engine::Action> action;
        engine::Callback call;
        /// A curtain's, a dark pass's or a hold's time.
        float seconds = 0;
        int below = 0;
        Block released = Block::None;
        bool leaves = false;
        const char* sound = nullptr;
        float volume = 1;
    };

    struct Played {
        const Timeline& timeline;
        Block block;
        engine::Ticks length;
    };

    /// The close-up's curtain: a second to black, a second of black, a second back.
    static constexpr float CURTAIN = 3;

    Timeline(std::initializer_list<Step> steps = {}) : steps_(steps) {}
    Timeline& add(Step step);

    /// Until the last step ends; an open block's never does.
    engine::Ticks duration() const;
    /// Until the last step that changes something ends: a hold changes nothing.
    engine::Ticks changing() const;
    /// Whether the block is left open for another to release.
    bool handsDown() const;
    /// Holds the block, timed on the scene so that it ends also when `owner` has gone, then starts the steps in
    /// their order: those at 0 at once, the others after their delay on `owner`. A length is written only where the
    /// game's rule makes a block end before its timeline does.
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
    using Step = Timeline::Step;

    static Items selectedItem() { return verbs::selectedItem(); }
    static bool selected(Items item) { return selectedItem() == item; }
    static void give(Items item) { verbs::give(item); }
    static void consume(Items item) { verbs::consume(item); }

    /// Plays the timeline under its block, which ends with it, or after `seconds` where the game's rule ends it
    /// sooner.
    void play(Block block, const Timeline& timeline, std::optional<float> seconds = {}) {
        timeline.play(static_cast<Self&>(*this), block, seconds);
    }
    /// Ends an open block, which any screen may have played, and shows the bars again after a cut-scene.
    static void release(Block block) { verbs::release(block); }
};
