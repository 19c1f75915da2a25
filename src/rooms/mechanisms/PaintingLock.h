#pragma once

#include "rooms/mechanisms/PaintingStash.h"
#include "rooms/mechanisms/SequenceLock.h"
#include "scene/SwipeHold.h"

#include <optional>

/// A painting whose four buttons are pressed in order. Each press swings "art" on its nail, the odd buttons to the
/// left; solved, the painting hangs askew and "card" slides from its marker "card.reveal" to "card.rest", to be pulled
/// down from behind it as `hidden`.
class PaintingLock : public SequenceLock {
public:
    void loadLayer() override;

protected:
    /// `opening` sounds as the painting gives, if there is one.
    PaintingLock(Conditions solved, std::span<const int> answer, Items hidden, const char* opening = nullptr)
        : SequenceLock(solved, answer, BUTTONS), hidden_(hidden), opening_(opening) {}
    void build() override;

private:
    static constexpr int BUTTONS = 4;

    void onPressed(int number) override;
    void close() override;
    void slideCardOut();

    Items hidden_;
    const char* opening_;
    std::optional<PaintingStash> stash_;
    /// The card is pulled downwards, which would be a swipe back.
    SwipeHold swipeHold_;
};
