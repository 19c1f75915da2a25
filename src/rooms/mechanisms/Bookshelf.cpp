/*
 * Deals a row of books over the places that the layout gives them and lets the finger sort them by
 * swapping. Books are never inserted between others: there is one free place, slot_, and a book
 * that the carried one overlaps moves into it. Each release puts the carried book into the free
 * place, stores the order if the shelf keeps one, and then checks for the solution. Without a
 * saved order the books start in the layout's places.
 */
#include "rooms/mechanisms/Bookshelf.h"

#include "core/Progress.h"
#include "engine/Director.h"

#include <algorithm>
#include <numeric>

using namespace engine;

namespace {
constexpr float SWAP_OVERLAP = 34;
constexpr float HALF_SPINE = 35;
} // namespace

// The shelf holds only a pointer to `saved`, which must outlive it.
Bookshelf::Bookshelf(Conditions sorted, const char* prefix, int count, Order& saved)
    : sorted_(sorted), prefix_(prefix), count_(count), saved_(&saved), grip_{HALF_SPINE, 0} {}

Bookshelf::Bookshelf(const char* prefix, int count, Vec2 grip)
    : prefix_(prefix), count_(count), saved_(nullptr), grip_(grip) {}

bool Bookshelf::isOverlapGreaterThanThreshold(const Rect& a, const Rect& b, float threshold) {
    const Rect overlap = a.intersection(b);
    return overlap.width >= threshold && overlap.height >= threshold;
}

Bookshelf::Order Bookshelf::shownOrder(Order& kept, std::optional<Conditions> sorted, int count, bool maySortUnsolved) {
    Order inOrder(static_cast<std::size_t>(count));
    std::iota(inOrder.begin(), inOrder.end(), 0);
    // A solved shelf leaves `kept` as it is.
    if (sorted && done(*sorted)) {
        return inOrder;
    }
    // A new game keeps the order of the last, which may be the sorted one: that would look solved and be no puzzle.
    if (kept.size() != inOrder.size() || (kept == inOrder && !maySortUnsolved)) {
        // An empty `kept` has the wrong size and so is dealt here. Writing through the reference
        // gives the next caller the same order.
        kept = inOrder;
        // Fills the places from the right, each with a random one of the books not yet placed.
        // With 4 books, place 3 swaps with one of 0 to 3, then place 2 with one of 0 to 2, and so
        // on.
        for (std::size_t left = kept.size(); left > 1; --left) {
            std::swap(kept[left - 1], kept[director().random() % left]);
        }
    }
    return kept;
}

void Bookshelf::build() {
    for (int number = 1; number <= count_; ++number) {
        books_.push_back(&node(numbered(prefix_, number)));
    }
    // Must be read before the loop below moves a book: these places are both the solution and the
    // only places where books may stand.
    layoutPositions_ = arrangement();
    // A solved shelf stays as laid out, and its books get no touch handler.
    if (sorted_ && done(*sorted_)) {
        return;
    }
    const Order dealt = saved_ ? shownOrder(*saved_, sorted_, count_, maySortUnsolved()) : Order{};
    for (std::size_t index = 0; index < books_.size(); ++index) {
        Widget& book = *books_[index];
        if (saved_) {
            // With {2, 0, 1} dealt, the first book goes to the third place, the second to the
            // first and the third to the second.
            book.setPosition(layoutPositions_[static_cast<std::size_t>(dealt[index])]);
        }
        book.setTouchEnabled(true);
        book.onTouch([this, &book](TouchPhase phase, const Touch& touch) {
            if (phase == TouchPhase::Began) {
                lift(book);
            } else if (phase == TouchPhase::Moved) {
                // The touch comes in world space, but books are placed in the space of "front".
                carry(book, front().toWorld().inverse().apply(touch.location));
            } else {
                putDown(book);
            }
        });
    }
}

Bookshelf::Positions Bookshelf::arrangement() const {
    Positions positions;
    for (const Widget* book : books_) {
        positions.push_back(book->position());
    }
    return positions;
}

// Undoes the dealing in build(), giving {2, 0, 1} back for that example. Call it only while no
// book is in the hand: a carried one stands at no layout place and would get the index `count_`.
Bookshelf::Order Bookshelf::standingOrder() const {
    Order order;
    for (const Widget* book : books_) {
        order.push_back(
            static_cast<int>(std::ranges::find(layoutPositions_, book->position()) - layoutPositions_.begin()));
    }
    return order;
}

// Places are only ever copied from book to book, so they compare exactly.
bool Bookshelf::areBooksInOrder() const {
    return arrangement() == layoutPositions_;
}

void Bookshelf::lift(Widget& book) {
    swipeHold_.emplace();
    // Has to be stored before carry() moves the book, or its place would be lost.
    slot_ = book.position();
    book.setScale(1.1f);
    book.setLocalZ(100);
}

// The book stands on the finger, which leaves its spine in view.
void Bookshelf::carry(Widget& book, Vec2 finger) {
    book.setPosition(finger - grip_);
    for (Widget* other : books_) {
        if (other != &book && isOverlapGreaterThanThreshold(book.boundingBox(), other->boundingBox(), SWAP_OVERLAP)) {
            // The other book takes the free place and leaves its own free. If the first book is
            // carried over the second, the second moves to place 0 and place 1 becomes free. One
            // swap per move is the limit, as there is just one free place.
            other->setPosition(std::exchange(slot_, other->position()));
            return;
        }
    }
}

void Bookshelf::putDown(Widget& book) {
    playEffect(Sounds::CLOSE_BOOK);
    book.setLocalZ(1);
    book.setScale(1);
    // Must come before the order is read: both standingOrder() and the check need every book
    // exactly on a place.
    book.setPosition(slot_);
    if (saved_) {
        *saved_ = standingOrder();
    }
    swipeHold_.reset();
    if (areBooksInOrder()) {
        close();
    }
}

void Bookshelf::close() {
    // Recorded before the second's wait, so the shelf counts as sorted even before open() runs.
    if (sorted_) {
        complete(*sorted_);
    }
    play(Block::CutScene, {{1, [this] { open(); }}});
}

void Bookshelf::open() {
    playEffect(Sounds::CLOSE_BOOK);
    for (Widget* book : books_) {
        book->setTouchEnabled(false);
    }
}
