/*
 * Judges a trace from finger positions alone and draws nothing: the caller asks nextDot(), passes
 * the result to join() and then calls judge().
 */
#include "items/PatternLock.h"

#include <algorithm>

using namespace engine;

PatternLock::PatternLock(std::vector<Vec2> dots, std::vector<Pattern> answers, float reach, Rect area)
    : dots_(std::move(dots)), answers_(std::move(answers)), reach_(reach), area_(area) {}

bool PatternLock::isRight() const {
    // Order and length both count: for the answer 1-2-3, neither 1-2 nor 1-3-2 is right.
    return std::ranges::find(answers_, trace_) != answers_.end();
}

std::optional<int> PatternLock::nextDot(Vec2 finger) const {
    for (int dot = 1; dot <= dotCount(); ++dot) {
        if (std::ranges::count(trace_, dot) == 0 && (place(dot) - finger).length() < reach_) {
            return dot;
        }
    }
    return {};
}

void PatternLock::join(int dot) {
    if (dot >= 1 && dot <= dotCount() && std::ranges::count(trace_, dot) == 0) {
        trace_.push_back(dot);
    }
}

PatternLock::Verdict PatternLock::judge(Vec2 finger) const {
    // This comes first, since an answer that uses every dot would otherwise fail by its length.
    if (isRight()) {
        return Verdict::Right;
    }
    return std::ssize(trace_) == dotCount() || !area_.contains(finger) ? Verdict::Wrong : Verdict::Tracing;
}
