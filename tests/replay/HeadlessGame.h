#pragma once

#include "replay/Game.h"

namespace replay {

/// The game without a window.
class HeadlessGame : public Game {
public:
    explicit HeadlessGame(const Device& device);

    void step() override;

private:
    float redrawScale_;
    std::optional<engine::DrawList> lastFrame_;
};

} // namespace replay
