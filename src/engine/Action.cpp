/*
 * Builds each action as a constant timeline of tracks, cues and a length in ticks. A track holds a
 * function that is given the node when it starts and returns the tween, so starting values are
 * read then and not when the action is built. Sequences and parallel actions copy their parts'
 * tracks into one flat timeline through add(), and easing shifts the times of those tracks through
 * warp().
 */
#include "engine/Action.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Timeline.h"

namespace engine {

/// Adds its own share to wherever the node is, so that several can move one node at once.
class RelativeMove {
public:
    RelativeMove(Node& node, std::function<Vec2(float)> path) : node_(&node), path_(std::move(path)) {}

    void operator()(float progress) {
        const Vec2 offset = path_(progress);
        // Only the change since the last call is added: for an offset of 10, progress 0.3 moves by
        // 3 and progress 0.5 by 2 more.
        shift(node_->position_.x, node_->exactX_, static_cast<double>(offset.x) - applied_.x);
        shift(node_->position_.y, node_->exactY_, static_cast<double>(offset.y) - applied_.y);
        applied_ = offset;
    }

private:
    static void shift(float& position, double& exact, double by) {
        // The double keeps what the float rounds away, so small steps do not drift. If the
        // position no longer equals the rounded double, something else has placed the node, and
        // the move goes on from there.
        const bool placedMeanwhile = static_cast<float>(exact) != position;
        exact = (placedMeanwhile ? position : exact) + by;
        position = static_cast<float>(exact);
    }

    Node* node_;
    std::function<Vec2(float)> path_;
    Vec2 applied_;
};

namespace {

using Timeline = Action::Timeline;

Action toAction(Timeline timeline) {
    return Action(std::make_shared<const Timeline>(std::move(timeline)));
}

Action tween(float seconds, std::function<Tween(Node&)> start) {
    const Ticks duration = toTicks(seconds);
    // The cues name track 0 twice, for its start and then for its end.
    return toAction(
        {.tracks = {{0, duration, std::move(start)}}, .cues = {{0, false}, {0, true}}, .duration = duration});
}

Action instant(std::function<void(Node&)> work) {
    auto start = [work = std::move(work)](Node& node) {
        work(node);
        // The work is done at the start itself, so the tween is empty and there is no cue for an
        // end.
        return Tween();
    };
    return toAction({.tracks = {{0, 0, std::move(start)}}, .cues = {{0, false}}});
}

Tween scaling(Node& node, Vec2 to) {
    return [&node, from = Vec2{node.scale(), node.scaleY()}, to](float progress) {
        const Vec2 scale = mix(from, to, progress);
        node.setScale(scale.x, scale.y);
    };
}

Tween turning(Node& node, float to) {
    return [&node, from = node.rotation(), to](float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

void add(Timeline& whole, const Action& action, Ticks at) {
    const Timeline& part = action.timeline();
    if (part.loops) {
        throw Error("an endless action cannot be a step of another");
    }
    // Cues refer to tracks by index, so they must be shifted before the part's tracks are
    // appended: with two tracks already there, the part's track 0 becomes 2.
    for (const Timeline::Cue cue : part.cues) {
        whole.cues.push_back({cue.track + whole.tracks.size(), cue.isEnd});
    }
    for (const Timeline::Track& track : part.tracks) {
        whole.tracks.push_back({track.begin + at, track.end + at, track.start, track.curve});
    }
    // The part's own length counts, not its last track's end, so that a delay, which has no track,
    // still takes time.
    whole.duration = std::max(whole.duration, at + part.duration);
}

/// Lets time pass along `ease` within the action: each track moves to when the eased time reaches it.
Action warp(const Action& action, const Curve& ease, const Curve& inverse) {
    Timeline timeline = action.timeline();
    // Without a length there is nothing to ease, and share() would divide by zero.
    if (timeline.duration == 0) {
        return action;
    }
    const auto share = [whole = static_cast<double>(timeline.duration)](Ticks time) {
        return static_cast<double>(time) / whole;
    };
    // The inverse tells when the eased time reaches a given point. Easing in at rate 2 over 100
    // ticks, a track that began at 25 begins at 50, as the root of 0.25 is 0.5. The whole length
    // stays the same.
    const auto warped = [&](Ticks time) {
        return std::llround(inverse(share(time)) * static_cast<double>(timeline.duration));
    };
    for (Timeline::Track& track : timeline.tracks) {
        // Read before the track's times are overwritten, since the new curve needs the old span as
        // well as the new one.
        const double from = share(track.begin);
        const double to = share(track.end);
        track.begin = warped(track.begin);
        track.end = warped(track.end);
        track.curve = [=, begin = share(track.begin), end = share(track.end), inner = track.curve](double passed) {
            // Goes from the track's new span to the whole, eases, and scales back to the old span.
            // For a track from 25 to 100 moved to 50 to 100, halfway is 0.75 of the whole, eased
            // 0.5625, and (0.5625 - 0.25) / 0.75 is about 0.42. The clamp takes up the rounding to
            // ticks.
            const double eased = std::clamp((ease(std::lerp(begin, end, passed)) - from) / (to - from), 0.0, 1.0);
            // A curve from an earlier easing is applied on top, so easings can be nested.
            return inner ? inner(eased) : eased;
        };
    }
    return toAction(std::move(timeline));
}

Curve power(double exponent) {
    return [exponent](double t) { return std::pow(t, exponent); };
}

Curve mirroredPower(double exponent) {
    return [exponent](double t) { return 1 - std::pow(1 - t, exponent); };
}

Curve powerBothEnds(double exponent) {
    return [exponent](double t) {
        // Two mirrored halves that meet at 0.5. With exponent 2, 0.25 gives 0.125, and exponent
        // 1/2 leads 0.125 back to 0.25.
        return t < 0.5 ? std::pow(2 * t, exponent) / 2 : 1 - std::pow(2 - 2 * t, exponent) / 2;
    };
}

} // namespace

Action::Action(Ref<const Timeline> timeline) : timeline_(std::move(timeline)) {}

Action::Action(std::initializer_list<Action> steps) : timeline_(act::sequence(steps).timeline_) {}

// Copies share the one constant timeline; whoever changes it, as warp() does, works on a copy of
// its own.
Action::Action(const Action& other) = default;
Action& Action::operator=(const Action& other) = default;
Action::~Action() = default;

namespace act {

Action delay(float seconds) {
    // Has neither tracks nor cues, only a length that pushes later steps back.
    return toAction({.duration = toTicks(seconds)});
}

Action call(Callback callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback) {
            callback();
        }
    });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action fadeTo(float seconds, Opacity opacity) {
    return tween(seconds, [opacity](Node& node) -> Tween {
        return [&node, from = node.opacity(), opacity](float t) { node.setOpacity(mix(from, opacity, t)); };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
    return tween(seconds, [color](Node& node) -> Tween {
        return [&node, from = node.color(), color](float t) { node.setColor(mix(from, color, t)); };
    });
}

Action moveTo(float seconds, Vec2 position) {
    return tween(seconds, [position](Node& node) -> Tween {
        return [&node, from = node.position(), position](float t) { node.setPosition(mix(from, position, t)); };
    });
}

Action moveBy(float seconds, Vec2 offset) {
    return tween(seconds,
                 [offset](Node& node) { return RelativeMove(node, [offset](float t) { return offset * t; }); });
}

Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    const auto path = [=](float t) {
        const float u = 1 - t;
        // A cubic Bézier curve whose first point is the node's own place, offset zero, so the term
        // with u * u * u drops out. At t = 1 only `end` is left.
        return control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    };
    return tween(seconds, [path](Node& node) { return RelativeMove(node, path); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
    // The target is worked out at the start, so repeats build up: factor 2 run twice from 0.5 ends
    // at 2.
    return tween(seconds, [=](Node& node) { return scaling(node, Vec2{node.scale(), node.scaleY()} * factor); });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) { return turning(node, degrees); });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) { return turning(node, node.rotation() + degrees); });
}

Action sequence(const std::vector<Action>& steps) {
    if (steps.size() == 1) {
        return steps.front(); // Braces around one action change nothing, even an endless one.
    }
    Timeline whole;
    for (const Action& step : steps) {
        // The length so far is where the next step begins: steps of 30 and 20 ticks start at 0 and
        // 30 and make 50.
        add(whole, step, whole.duration);
    }
    return toAction(std::move(whole));
}

Action together(const std::vector<Action>& actions) {
    Timeline whole;
    for (const Action& action : actions) {
        add(whole, action, 0);
    }
    // add() appends the cues action by action, so they must be put in order of time. A stable sort
    // keeps the given order for cues at the same tick, and a start before its end.
    std::ranges::stable_sort(whole.cues, {}, [&](Timeline::Cue cue) { return whole.timeOf(cue); });
    return toAction(std::move(whole));
}

Action repeat(const Action& action, int times) {
    // Zero or fewer times gives an empty action of no length.
    return sequence(std::vector<Action>(static_cast<std::size_t>(std::max(times, 0)), action));
}

Action forever(const Action& action) {
    Timeline timeline = action.timeline();
    timeline.loops = true;
    // A loop of no length would never let time advance, so it gets one step.
    if (timeline.duration == 0) {
        timeline.duration = TICKS_PER_STEP;
    }
    return toAction(std::move(timeline));
}

Action easeIn(const Action& action, float rate) {
    // The reciprocal exponent undoes the curve, which warp() relies on, so the rate must be above
    // zero.
    return warp(action, power(rate), power(1.0 / rate));
}

Action easeOut(const Action& action, float rate) {
    return warp(action, mirroredPower(rate), mirroredPower(1.0 / rate));
}

Action easeInOut(const Action& action, float rate) {
    return warp(action, powerBothEnds(rate), powerBothEnds(1.0 / rate));
}

} // namespace act
} // namespace engine
