#pragma once

#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

/// A row of shuffled books, to be dragged back to where the layout has them.
class Bookshelf : public CloseUp {
public:
    using Positions = std::vector<engine::Vec2>;
    /// For each book, the place that it stands at: the index of the book whose place it is in the layout.
    using Order = std::vector<int>;

    /// Whether they overlap by at least the threshold both across and up.
    static bool isOverlapGreaterThanThreshold(const engine::Rect& a, const engine::Rect& b, float threshold);
    /// The order in which a shelf shows its books, now or at its next opening: in order once it is sorted, else as
    /// kept, dealt now where none is kept yet, so that other views of the shelf can draw it before it is opened.
    static Order shownOrder(Order& kept, std::optional<Conditions> sorted, int count, bool maySortUnsolved);

protected:
    /// The books are named by the prefix and 1 to `count`. `saved` keeps their order between visits.
    Bookshelf(Conditions sorted, const char* prefix, int count, Order& saved);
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
    Order standingOrder() const;
    void lift(engine::Widget& book);
    void carry(engine::Widget& book, engine::Vec2 finger);
    void putDown(engine::Widget& book);

    std::optional<Conditions> sorted_;
    const char* prefix_;
    int count_;
    Order* saved_;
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
    static void keepOrder(const Bookshelf::Order& order) { _savedOrder = order; }
    static Bookshelf::Order keptOrder() { return _savedOrder; }

protected:
    BookshelfOf(Conditions sorted, const char* prefix, int count)
        : Screen<Self, Bookshelf>(sorted, prefix, count, _savedOrder) {}
    static Bookshelf::Order shownOrder(Conditions sorted, int count, bool maySortUnsolved) {
        return Bookshelf::shownOrder(_savedOrder, sorted, count, maySortUnsolved);
    }

private:
    static inline Bookshelf::Order& _savedOrder =
        Screen<Self, Bookshelf>::kept("_savedOrder", Lifetime::Evening, Bookshelf::Order{});
};
