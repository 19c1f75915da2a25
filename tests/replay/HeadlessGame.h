#pragma once

#include "replay/Game.h"

namespace replay {

/// The game without a window.
class HeadlessGame : public Game {
public:
    explicit HeadlessGame(const Device& device)
        : Game(device, std::make_unique<engine::HeadlessBackend>(viewOf(device), device.language)) {}

private:
    static engine::Size viewOf(const Device& device) {
        const auto full = DesktopHost::FULL_VIEW;
        return device.tablet ? DesktopHost::TABLET_VIEW : engine::Size{full.width, full.height - 2 * device.frameOut};
    }
};

} // namespace replay
