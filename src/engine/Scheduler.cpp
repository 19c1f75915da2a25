/*
 * Advances game time one step at a time. Within a step the due action runs are handled one by one,
 * earliest first, with the clock set to each due time, so what a callback starts counts from that
 * moment and not from the step's end. Then the tweens are set to the time at the step's end, and
 * the tickers update their nodes. Stopped runs and retired nodes stay in their lists until
 * collect() destroys them between callbacks.
 */
#include "engine/Scheduler.h"

namespace engine {

namespace {

std::uint64_t nextOrder() {
    static std::uint64_t order = 0;
    return order++;
}

// Once the cues are used up, the run is due one last time at its full duration: two cues make
// three calls of handle(), the third of which ends or loops it.
void findNextDue(ActionRun& run) {
    const Action::Timeline& timeline = run.action.timeline();
    const bool hasCue = run.nextCue < timeline.cues.size();
    run.due = run.origin + (hasCue ? timeline.timeOf(timeline.cues[run.nextCue]) : timeline.duration);
}

} // namespace

// The order is taken at creation, not in start(), so a run that starts late still goes ahead of
// runs created after it.
ActionRun::ActionRun(Node& target, const Action& what) : node(&target), action(what), order(nextOrder()) {}

void Scheduler::start(Ref<ActionRun> run) {
    // Actions that take no time and start each other would never let the step end.
    const bool wouldSpin = inInstantAction_ && run->action.timeline().duration == 0;
    // One tick past the step is just out of reach of earliestDue(), so the run waits for the next
    // step.
    run->origin = wouldSpin ? stepEnd_ + 1 : now_;
    findNextDue(*run);
    const auto place = std::ranges::upper_bound(runs_, run->order, {}, &ActionRun::order);
    runs_.insert(place, std::move(run));
}

void Scheduler::start(Ref<Ticker> ticker) {
    tickers_.push_back(std::move(ticker));
}

void Scheduler::step() {
    stepEnd_ = now_ + TICKS_PER_STEP;
    while (Ref<ActionRun> run = earliestDue()) {
        now_ = run->due;
        inInstantAction_ = run->action.timeline().duration == 0;
        handle(*run);
        inInstantAction_ = false;
        // Let go first, so that an ended run is destroyed inside collect(), which then picks up
        // what its destructor retires.
        run.reset();
        collect();
    }
    now_ = stepEnd_;
    advanceTweens();

    // What an update schedules waits for the next step.
    for (std::size_t i = 0, count = tickers_.size(); i < count; ++i) {
        // By index, since an update may add tickers and move the vector's storage; none is erased
        // before the loop is over.
        tick(*tickers_[i]);
    }
    std::erase_if(tickers_, [](const Ref<Ticker>& ticker) { return !ticker->node; });
}

void Scheduler::retire(Ref<Node> node) {
    retired_.push_back(std::move(node));
}

void Scheduler::collect() {
    // Destructors may start, stop and remove more, so nothing is destroyed while it is in one of the lists.
    for (bool destroyedAny = true; destroyedAny;) {
        std::vector<Ref<ActionRun>> ended;
        for (Ref<ActionRun>& run : runs_) {
            if (!run->node) {
                ended.push_back(std::move(run));
            }
        }
        if (!ended.empty()) {
            std::erase(runs_, nullptr);
        }
        const std::vector<Ref<Node>> removed = std::exchange(retired_, {});
        destroyedAny = !ended.empty() || !removed.empty();
    }
}

Ref<ActionRun> Scheduler::earliestDue() const {
    Ref<ActionRun> earliest;
    Ticks before = stepEnd_ + 1;
    for (const Ref<ActionRun>& run : runs_) {
        // Strictly less, so of runs due at the same tick the lowest order goes first.
        if (run->node && run->due < before) {
            earliest = run;
            before = run->due;
        }
    }
    return earliest;
}

void Scheduler::handle(ActionRun& run) {
    const Action::Timeline& timeline = run.action.timeline();
    if (run.nextCue < timeline.cues.size()) {
        const Action::Timeline::Cue cue = timeline.cues[run.nextCue++];
        if (cue.isEnd) {
            const auto ending = std::ranges::find(run.moving, cue.track, &ActionRun::Moving::track);
            ending->tween(1);
            run.moving.erase(ending);
        } else {
            const Ref<Node> keptAlive = run.node->shared_from_this();
            if (Tween tween = timeline.tracks[cue.track].start(*keptAlive)) {
                run.moving.push_back({cue.track, std::move(tween)});
            }
        }
    } else if (timeline.loops) {
        run.origin += timeline.duration;
        run.nextCue = 0;
    } else {
        std::erase_if(std::exchange(run.node, nullptr)->runs_, [&](const auto& other) { return other.get() == &run; });
    }
    findNextDue(run);
}

void Scheduler::advanceTweens() {
    for (const Ref<ActionRun>& run : runs_) {
        // Its cues keep their times; only its tweens show the time of the endless steps, and never beyond their end.
        const bool endless = run->action.timeline().loops;
        for (ActionRun::Moving& moving : run->moving) {
            const Action::Timeline::Track& track = run->action.timeline().tracks[moving.track];
            const Ticks at = endless ? std::min(onEndlessStep(now_), run->origin + track.end) : now_;
            // A track from 10 to 50 in a run of origin 100 is half done at 130: (130 - 100 - 10) /
            // 40.
            const double passed = toSeconds(at - run->origin - track.begin) / toSeconds(track.end - track.begin);
            moving.tween(static_cast<float>(track.curve ? track.curve(passed) : passed));
        }
    }
}

void Scheduler::tick(Ticker& ticker) {
    ticker.waited += TICKS_PER_STEP;
    while (ticker.node) {
        const Ticks wait = ticker.firstDelay > 0 ? ticker.firstDelay
                           : ticker.interval > 0 ? ticker.interval
                                                 : TICKS_PER_STEP;
        if (ticker.waited < wait) {
            return;
        }
        // The rest is carried over, so an interval of one and a half steps fires on steps 2, 3, 5
        // and 6, and one of half a step fires twice a step.
        ticker.waited -= wait;
        ticker.firstDelay = 0;
        ticker.node->update(static_cast<float>(toSeconds(wait)));
        collect();
    }
}

} // namespace engine
