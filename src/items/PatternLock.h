#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <vector>

/// The rules of a lock whose dots are joined by one trace of the finger. Dots count from 1, in the order given.
class PatternLock {
public:
    /// Dots in the order in which they were joined.
    using Pattern = std::vector<int>;

    enum class Verdict { Tracing, Right, Wrong };

    /// A trace joins a dot that is nearer to the finger than `reach`, and fails when the finger leaves `area`.
    PatternLock(std::vector<engine::Vec2> dots, std::vector<Pattern> answers, float reach, engine::Rect area);

    int dotCount() const { return static_cast<int>(dots_.size()); }
    engine::Vec2 place(int dot) const { return dots_.at(static_cast<std::size_t>(dot - 1)); }
    const Pattern& trace() const { return trace_; }
    bool isTracing() const { return !trace_.empty(); }
    bool isRight() const;

    /// The first dot, in their order, that the trace has not joined and that is within reach of the finger.
    std::optional<int> nextDot(engine::Vec2 finger) const;
    /// Begins the trace, or takes it on to another dot. A dot joins a trace once.
    void join(int dot);
    /// A trace that is not right fails once it has joined every dot, or once the finger leaves the area.
    Verdict judge(engine::Vec2 finger) const;
    void clear() { trace_.clear(); }

private:
    std::vector<engine::Vec2> dots_;
    std::vector<Pattern> answers_;
    float reach_;
    engine::Rect area_;
    Pattern trace_;
};
