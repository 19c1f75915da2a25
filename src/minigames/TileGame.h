#pragma once

#include "minigames/GameLayer.h"
#include "minigames/SquareGrid.h"

/// A game played with a picture that is cut into square tiles, which cover "base".
class TileGame : public GameLayer {
protected:
    /// Replaces the tiles with blank, touchable ones: tile 1 in the first cell, and so on.
    void createTiles(SquareGrid grid);
    engine::ImageView& tile(int number) const;
    engine::Vec2 centerOf(int cell) const { return grid_.center(cell, base().size().width); }

private:
    SquareGrid grid_;
};
