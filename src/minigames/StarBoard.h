#pragma once

#include <map>
#include <optional>
#include <vector>

/// The rules of the star lines. Boxes count from 1, row by row; so do the pairs of stars.
class StarBoard {
public:
    /// The boxes of a pair's two stars.
    struct Stars {
        int first = 0;
        int second = 0;
    };
    /// Boxes in the order in which they were painted.
    using Line = std::vector<int>;

    explicit StarBoard(int side = 0, const std::vector<Stars>& stars = {});

    int side() const { return side_; }
    const Line& line(int pair) const { return pairs_.at(pair).line; }
    /// The pair whose line covers the box.
    std::optional<int> pairOn(int box) const;
    bool isDrawing() const { return stroke_.has_value(); }
    bool isClear() const;

    /// A stroke starts its line afresh on a star, or goes on from a line's open end. Anywhere else there is none.
    void beginStroke(int box);
    /// Extends the stroke's line, cuts it back, or erases the line that it crosses. The other star ends the stroke.
    void paint(int box);
    void endStroke();

    /// Draws a line that the player can neither change nor cross. Of the player's lines it erases only those it cuts.
    void drawLocked(const Line& line);

private:
    struct Pair {
        Stars stars;
        Line line;
        bool locked = false;
    };

    std::optional<int> starOn(int box) const;
    bool areNeighbours(int a, int b) const;

    int side_;
    std::map<int, Pair> pairs_;
    /// The pair whose line is being drawn.
    std::optional<int> stroke_;
};
