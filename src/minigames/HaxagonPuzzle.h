#pragma once

#include "minigames/GameLayer.h"

/// The marquetry picture over the fireplace, whose loose pieces have to be fitted back in.
class HaxagonPuzzle final : public Screen<HaxagonPuzzle, GameLayer> {
public:
    static constexpr const char* LAYER_NAME = "HaxagonPuzzle.csb";

    /// `solved` runs behind the curtain, once the won game has closed.
    static engine::Ref<HaxagonPuzzle> create(engine::Callback solved = {}) {
        return engine::make<HaxagonPuzzle>(std::move(solved));
    }
    explicit HaxagonPuzzle(engine::Callback solved) : solved_(std::move(solved)) {}

private:
    void restart() override {}
    void giveHint() override {}
    void clearAnimation() override {}

    engine::Callback solved_;
};
