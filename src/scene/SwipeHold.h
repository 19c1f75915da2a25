#pragma once

/// Keeps the play scene's swipes off for as long as it exists.
class SwipeHold {
public:
    SwipeHold() { ++count_; }
    SwipeHold(const SwipeHold&) = delete;
    SwipeHold& operator=(const SwipeHold&) = delete;
    ~SwipeHold() { --count_; }

    static bool any() { return count_ > 0; }

private:
    static inline int count_ = 0;
};
