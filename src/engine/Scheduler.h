#pragma once

#include "engine/Node.h"
#include "engine/Timeline.h"

namespace engine {

/// One action under way on one node.
struct ActionRun {
    struct Moving {
        std::size_t track = 0;
        Tween tween;
    };

    ActionRun(Node& target, const Action& what);

    /// Null once it has ended or been stopped.
    Node* node;
    Action action;
    /// Rises with each run that is asked for.
    std::uint64_t order;
    Ticks origin = 0;
    Ticks due = 0;
    std::size_t nextCue = 0;
    std::vector<Moving> moving;
};

/// A node's scheduled update.
struct Ticker {
    /// Null once it is unscheduled.
    Node* node = nullptr;
    Ticks interval = 0;
    Ticks firstDelay = 0;
    Ticks waited = 0;
};

/// Keeps game time, and runs the actions and updates of running nodes.
class Scheduler {
public:
    Ticks now() const { return now_; }

    void start(Ref<ActionRun> run);
    void start(Ref<Ticker> ticker);
    /// Lets one step pass: the due timers in their order, then the tweens, then the updates.
    void step();

    /// Keeps a removed node alive until the running callback has returned.
    void retire(Ref<Node> node);
    /// Destroys what was retired or stopped. To be called after each callback into the game.
    void collect();

private:
    Ref<ActionRun> earliestDue() const;
    void handle(ActionRun& run);
    void advanceTweens();
    void tick(Ticker& ticker);

    Ticks now_ = 0;
    Ticks stepEnd_ = 0;
    bool inInstantAction_ = false;
    /// By their order.
    std::vector<Ref<ActionRun>> runs_;
    std::vector<Ref<Ticker>> tickers_;
    std::vector<Ref<Node>> retired_;
};

} // namespace engine
