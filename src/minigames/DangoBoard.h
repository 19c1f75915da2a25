#pragma once

#include <compare>
#include <string>
#include <vector>

/// The rules of the dango game: skewers, counted from 0, and the kinds of dango on them.
class DangoBoard {
public:
    static constexpr int SKEWER_CAPACITY = 4;
    /// From the bottom up.
    using Skewer = std::vector<std::string>;

    explicit DangoBoard(std::vector<Skewer> skewers = {});
    // The checker mistakes a defaulted comparison for a null constant.
    auto operator<=>(const DangoBoard&) const = default; // NOLINT(modernize-use-nullptr)

    int skewerCount() const { return static_cast<int>(skewers_.size()); }
    int count(int skewer) const;
    /// How many alike dango lie on top. They move together.
    int runLength(int skewer) const;
    /// Whether `to` is empty, or has a free place over a dango of the run's kind.
    bool canPut(int from, int to) const;
    /// Whether `to` is another skewer, with room for the whole run.
    bool fits(int from, int to) const;
    /// The run has to fit. Its kind is not tested, since an undo puts it back on whatever it came from.
    void moveRun(int from, int to);
    /// Every skewer is empty, or holds three or four of one kind.
    bool isCorrect() const;

private:
    const Skewer& at(int skewer) const { return skewers_.at(static_cast<std::size_t>(skewer)); }

    std::vector<Skewer> skewers_;
};
