#pragma once

#include "replay/Player.h"

#include <random>

namespace replay {

/// Does what nobody planned for, by a seed, and makes sure that the game always leaves a way on.
class CarelessPlayer {
public:
    CarelessPlayer(Game& game, Player& player, std::uint32_t seed);

    /// Stops wherever the last gesture leaves the game.
    void fumble(int gestures);
    /// Gets back to the room, where swipes and the menu have to work.
    void recover();

private:
    void gesture();
    void tapRepeatedly();
    void dragItem();
    void dragOnPicture();
    void holdFinger();
    void swipe();
    void pullMemo();
    void type();
    void minimise();
    void pause();

    /// Closes dialogs and sits out stories, until the bars show and Back or a turn can be tapped.
    void settle();
    Finding lookForWayOn();
    bool tapIfReachable(const std::string& path);

    void tapAt(engine::Vec2 location);
    void pressAt(engine::Vec2 location);
    void moveTo(engine::Vec2 location);
    /// In the world. A target is mostly something that takes touches.
    engine::Vec2 anyPoint();
    engine::Vec2 anyTarget();
    /// Null when a few tries find none that a touch would reach.
    const engine::Node* anyTouchable(const std::function<bool(const engine::Node&)>& wanted);

    // The standard distributions differ from one library to the next.
    int below(int limit) { return static_cast<int>(random_() % static_cast<std::uint32_t>(limit)); }
    bool oneIn(int count) { return below(count) == 0; }
    float between(float low, float high) { return low + (high - low) * static_cast<float>(below(1000)) / 1000; }

    Game& game_;
    Player& player_;
    std::mt19937 random_;
};

} // namespace replay
