#include "rooms/mechanisms/Bookshelf.h"

#include "engine/Director.h"

using namespace engine;

namespace {
constexpr float SWAP_OVERLAP = 34;
constexpr float HALF_SPINE = 35;
} // namespace

Bookshelf::Bookshelf(Conditions sorted, const char* prefix, int count, Positions& saved)
    : sorted_(sorted), prefix_(prefix), count_(count), saved_(&saved), grip_{HALF_SPINE, 0} {}

Bookshelf::Bookshelf(const char* prefix, int count, Vec2 grip)
    : prefix_(prefix), count_(count), saved_(nullptr), grip_(grip) {}

bool Bookshelf::isOverlapGreaterThanThreshold(const Rect& a, const Rect& b, float threshold) {
    const Rect overlap = a.intersection(b);
    return overlap.width >= threshold && overlap.height >= threshold;
}

void Bookshelf::build() {
    for (int number = 1; number <= count_; ++number) {
        books_.push_back(&node(numbered(prefix_, number)));
    }
    layoutPositions_ = arrangement();
    if (sorted_ && done(*sorted_)) {
        return;
    }
    // A new game keeps the order of the last, which may be the sorted one: that would look solved and be no puzzle.
    if (saved_ && (saved_->empty() || (*saved_ == layoutPositions_ && !maySortUnsolved()))) {
        *saved_ = layoutPositions_;
        for (std::size_t left = saved_->size(); left > 1; --left) {
            std::swap((*saved_)[left - 1], (*saved_)[director().random() % left]);
        }
    }
    for (std::size_t index = 0; index < books_.size(); ++index) {
        Widget& book = *books_[index];
        if (saved_) {
            book.setPosition((*saved_)[index]);
        }
        book.setTouchEnabled(true);
        book.onTouch([this, &book](TouchPhase phase, const Touch& touch) {
            if (phase == TouchPhase::Began) {
                lift(book);
            } else if (phase == TouchPhase::Moved) {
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

// Places are only ever copied from book to book, so they compare exactly.
bool Bookshelf::areBooksInOrder() const {
    return arrangement() == layoutPositions_;
}

void Bookshelf::lift(Widget& book) {
    swipeHold_.emplace();
    slot_ = book.position();
    book.setScale(1.1f);
    book.setLocalZ(100);
}

// The book stands on the finger, which leaves its spine in view.
void Bookshelf::carry(Widget& book, Vec2 finger) {
    book.setPosition(finger - grip_);
    for (Widget* other : books_) {
        if (other != &book && isOverlapGreaterThanThreshold(book.boundingBox(), other->boundingBox(), SWAP_OVERLAP)) {
            other->setPosition(std::exchange(slot_, other->position()));
            return;
        }
    }
}

void Bookshelf::putDown(Widget& book) {
    playEffect(Sounds::CLOSE_BOOK);
    book.setLocalZ(1);
    book.setScale(1);
    book.setPosition(slot_);
    if (saved_) {
        *saved_ = arrangement();
    }
    swipeHold_.reset();
    if (areBooksInOrder()) {
        close();
    }
}

void Bookshelf::close() {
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
