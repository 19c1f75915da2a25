#pragma once

#include "minigames/PanelBoard.h"
#include "minigames/TileGame.h"

/// The picture of turning panels over the fireplace. It hides a battery.
class PanelGame final : public Screen<PanelGame, TileGame> {
public:
    static constexpr const char* LAYER_NAME = "PanelGame.csb";

private:
    void build() override;
    void restart() override { setupTiles(); }
    void giveHint() override;
    void clearAnimation() override;
    void close();

    void setupTiles();
    void returnTile(int cell);
    void showFace(int cell, bool faceUp);
    /// Only the taps that solve the picture are taken, each once.
    bool inHintMode() const { return !hintButton().isVisible(); }

    PanelBoard board_;
    /// How each cell lies after a tap has turned it face down.
    std::vector<float> angles_;
};
