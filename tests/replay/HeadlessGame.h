#pragma once

#include "replay/Game.h"

namespace replay {

/// The game without a window.
class HeadlessGame : public Game {
public:
    explicit HeadlessGame(const Device& device);

    void step() override;

private:
    /// Whether this process checks the changing frame of this number.
    bool checks(long frame) const;

    float redrawScale_;
    int part_;
    int parts_;
    long changingFrames_ = 0;
    std::optional<engine::DrawList> lastFrame_;
};

} // namespace replay
