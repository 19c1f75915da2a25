#pragma once

#include "scene/CloseUp.h"

/// The evening's TV board: five drawers, and on top the bonsai, the pot, the fry-return, the clock, the wine and
/// the record player, under the television.
class TvBoard13 final : public Screen<TvBoard13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TvBoard13.csb";

    void loadLayer() override;
    /// What stands on the board and hangs by it, in the states the evening has left them; also for the close-ups
    /// that frame part of the board, which lack the rest.
    static void showBoardTop(engine::Node& board);

private:
    void build() override;
    /// Once the DVD plays, the television shows the cartoon as the room and the television's close-up do.
    void action();

    bool showing_ = false;
};
