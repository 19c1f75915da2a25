#pragma once

#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

/// A row of shuffled books, to be dragged back to where the layout has them.
class Bookshelf : public CloseUp {
public:
    using Positions = std::vector<engine::Vec2>;

    /// Whether they overlap by at least the threshold both across and up.
    static bool isOverlapGreaterThanThreshold(const engine::Rect& a, const engine::Rect& b, float threshold);

protected:
    /// The books are named by the prefix and 1 to `count`. `saved` keeps their order between visits.
    Bookshelf(Conditions sorted, const char* prefix, int count, Positions& saved);
    /// Things that start as the layout has them at every visit: nothing is kept or recorded. The finger holds each
    /// at `grip` from its anchor.
    Bookshelf(const char* prefix, int count, engine::Vec2 grip);
    void build() override;

    virtual bool areBooksInOrder() const;
    /// Whether the books may stand in order while the shelf is not solved, as where the solve needs more than the
    /// order: then a sorted order is kept rather than dealt anew.
    virtual bool maySortUnsolved() const { return false; }
    /// Ends the puzzle, and opens after a second.
    virtual void close();
    virtual void open();

private:
    Positions arrangement() const;
    void lift(engine::Widget& book);
    void carry(engine::Widget& book, engine::Vec2 finger);
    void putDown(engine::Widget& book);

    std::optional<Conditions> sorted_;
    const char* prefix_;
    int count_;
    Positions* saved_;
    engine::Vec2 grip_;
    std::vector<engine::Widget*> books_;
    Positions layoutPositions_;
    /// The free place, to which the carried book returns.
    engine::Vec2 slot_;
    std::optional<SwipeHold> swipeHold_;
};

/// Gives each shelf an order of its own, which lasts until the evening is reset.
template <class Self>
class BookshelfOf : public Screen<Self, Bookshelf> {
public:
    static void savePositions(const Bookshelf::Positions& positions) { _savedPositions = positions; }
    static Bookshelf::Positions getSavedPositions() { return _savedPositions; }

protected:
    BookshelfOf(Conditions sorted, const char* prefix, int count)
        : Screen<Self, Bookshelf>(sorted, prefix, count, _savedPositions) {}

private:
    static inline Bookshelf::Positions& _savedPositions =
        Screen<Self, Bookshelf>::kept("_savedPositions", Lifetime::Evening, Bookshelf::Positions{});
};
