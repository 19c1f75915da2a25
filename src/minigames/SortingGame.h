#pragma once

#include "minigames/GameLayer.h"
#include "minigames/SortingBoard.h"

/// The bottles in the beer case, to be sorted into a green row and a red one. Winning also closes the layer below.
class SortingGame final : public Screen<SortingGame, GameLayer> {
public:
    static constexpr const char* LAYER_NAME = "SortingGame.csb";
    // A bottle's tint in the layout is its kind.
    static constexpr engine::Color GREEN{101, 170, 101};
    static constexpr engine::Color RED{218, 65, 65};
    static constexpr engine::Color WHITE{255, 255, 255};

private:
    void build() override;
    void restart() override;
    void giveHint() override;
    void clearAnimation() override;
    void close();

    void setup();
    /// Picks up the bottle of that cell, or just puts the selected one down.
    void select(std::optional<int> cell);
    void lightupMovePos();
    void moveTo(int cell);

    engine::Widget& cellNode(int cell) const;
    engine::Widget& pieceOn(int cell) const;

    SortingBoard board_;
    engine::Node* boardNode_ = nullptr;
    /// The cell of the bottle that has been picked up.
    std::optional<int> selected_;
};
