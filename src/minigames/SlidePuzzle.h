#pragma once

#include "minigames/SlideBoard.h"
#include "minigames/TileGame.h"

/// The sliding tiles under the lid of the food box.
class SlidePuzzle final : public Screen<SlidePuzzle, TileGame> {
public:
    static constexpr const char* LAYER_NAME = "SlidePuzzle.csb";

private:
    void build() override;
    void restart() override;
    void giveHint() override;
    void clearAnimation() override;
    void close();

    void setupButtons();
    std::vector<int> getRandomNum() const;
    void setupTiles(std::vector<int> order);
    void dragTile(int number, engine::TouchPhase phase, const engine::Touch& touch);
    void replaceTile(int number);

    SlideBoard board_;
    /// A touch moves its tile once at most.
    bool dragArmed_ = false;
};
