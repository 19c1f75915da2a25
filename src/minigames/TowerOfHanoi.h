#pragma once

#include "minigames/GameLayer.h"
#include "minigames/HanoiBoard.h"

/// The wooden buckets by the open-air bath, to be stacked on the last of three stools. They hide the match box.
class TowerOfHanoi final : public Screen<TowerOfHanoi, GameLayer> {
public:
    static constexpr const char* LAYER_NAME = "TowerOfHanoi.csb";
    /// A new game plays the levels again.
    static inline const bool results =
        keptResults(Lifetime::Game, {"TowerOfHanoi1", "TowerOfHanoi2", "TowerOfHanoi3", "TowerOfHanoi4"});

private:
    void build() override;
    void fitStrips() override;
    void restart() override;
    void giveHint() override;
    void clearAnimation() override;
    void close();

    void setup();
    void setupTouchEvent(int peg);
    void up(int disk);
    void cancel();
    void put(int peg);

    std::string levelName() const { return numbered("TowerOfHanoi", level); }
    engine::Node& heldDisk() const;
    engine::Widget& pegArea(int peg) const;

    HanoiBoard board_ = HanoiBoard::start();
    engine::Node* boardNode_ = nullptr;
    std::optional<int> held_;
    /// How far the picture has been moved down for a short screen.
    float drop_ = 0;
};
