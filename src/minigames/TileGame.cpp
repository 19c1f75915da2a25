/*
 * Lays numbered image tiles over base() and finds them again by name.
 */
#include "minigames/TileGame.h"

using namespace engine;

void TileGame::createTiles(SquareGrid grid) {
    // centerOf reads grid_, so it must be set before the loop places the tiles.
    grid_ = grid;
    base().removeAllChildren();
    const float width = base().size().width / static_cast<float>(grid.side);
    for (int cell = 0; cell < grid.side * grid.side; ++cell) {
        auto& image = base().addChild(make<ImageView>());
        // Tile numbers run one ahead of cells: cell 8 holds tile 9.
        image.setName(numbered("tile_", cell + 1));
        image.setTag(cell + 1);
        image.setSize({width, width});
        image.setPosition(centerOf(cell));
        image.setTouchEnabled(true);
    }
}

ImageView& TileGame::tile(int number) const {
    return base().child<ImageView>(numbered("tile_", number));
}
