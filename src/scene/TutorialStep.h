#pragma once

/// How far the tutorial's guidance has come. The play scene and the inventory bar hold back what it has not taught.
struct TutorialStep {
    static constexpr int NONE = 0;
    static constexpr int TAPPING = 1;
    static constexpr int TURNING = 2;
    static constexpr int UNLOCKING = 3;
    static constexpr int COMBINING = 4;
    static constexpr int COMBINED = 5;

    static inline int count = NONE;
};
