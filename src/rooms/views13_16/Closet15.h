#pragma once

#include "rooms/mechanisms/Bookshelf.h"

/// Five garments on the closet's rail, to be swapped by dragging. The one that the laundry tag names, hung where the
/// tag says, shows a paper behind the clothes. The chest below opens at any time.
class Closet15 final : public Screen<Closet15, Bookshelf> {
public:
    static constexpr auto LAYER_NAME = "Closet15.csb";

    Closet15();

private:
    void build() override;
    bool areBooksInOrder() const override;
    void close() override;

    engine::Vec2 answerPlace_;
    /// A drag beside the clothes is still one of the clothes', not a swipe that closes the closet.
    SwipeHold wholeLife_;
};
