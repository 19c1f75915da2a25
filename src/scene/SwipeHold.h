#pragma once

/// Keeps the play scene's swipes off for as long as it exists.
class SwipeHold {
public:
    /// Whether a stroke in from the right edge still opens the memo pad, or is the layer's own, as drawing is.
    enum class Edge { Open, Held };

    explicit SwipeHold(Edge edge = Edge::Open) : edge_(edge) {
        ++count_;
        edgeCount_ += edge_ == Edge::Held ? 1 : 0;
    }
    SwipeHold(const SwipeHold&) = delete;
    SwipeHold& operator=(const SwipeHold&) = delete;
    ~SwipeHold() {
        --count_;
        edgeCount_ -= edge_ == Edge::Held ? 1 : 0;
    }

    static bool any() { return count_ > 0; }
    static bool holdsEdge() { return edgeCount_ > 0; }

private:
    Edge edge_;
    static inline int count_ = 0;
    static inline int edgeCount_ = 0;
};
