#pragma once

#include "minigames/GameLayer.h"
#include "minigames/StarBoard.h"

namespace engine {
class DrawNode;
}

/// The game on the notebook computer: join each pair of stars, and fill the sky. It has two grids.
class StarLine final : public Screen<StarLine, GameLayer> {
public:
    static constexpr const char* LAYER_NAME = "StarLine.csb";
    /// The resets clear the first grid's result, so that a new game and the next evening begin with it, and two keys
    /// that the game never sets. The second grid's own result stays.
    static inline const bool results = keptResults(Lifetime::EveningOrGame, {"StarLine_5_1", "StarLine_5_2"}) &&
                                       keptResults(Lifetime::Game, {"StarLine_6_1"});

    /// Paints the box that the pen has entered.
    void onContactBegin(const engine::Contact& contact) override;

private:
    /// What the pen's circle and a box's circle make contact with.
    struct Contact {
        static constexpr unsigned Ball = 24;
        static constexpr unsigned Block = 4;
    };
    struct Grid {
        const char* layoutName;
        const char* hintRow;
        int side;
    };
    static constexpr Grid SMALL_GRID{"StarLine_5_1", "501", 5};
    static constexpr Grid LARGE_GRID{"StarLine_6_2", "602", 6};

    void build() override;
    void restart() override { setup(); }
    void giveHint() override;
    void clearAnimation() override;
    void close();
    void next();

    void setup();
    void setupButton(engine::Widget& box);
    void takePen(const engine::Widget& box);
    /// Ends the stroke, and with it the grid if no box is left empty.
    void cancel();
    void showLines();

    engine::Widget& boxNode(int box) const;
    /// `which` is 1 or 2.
    engine::Node& star(int pair, int which) const;

    const Grid* grid_ = &SMALL_GRID;
    StarBoard board_;
    /// With no line drawn.
    StarBoard dealt_;
    engine::Node* gridNode_ = nullptr;
    engine::DrawNode* lines_ = nullptr;
    /// Follows the finger, unseen, during a stroke.
    engine::Node* pen_ = nullptr;
    /// How many pairs the hints have drawn.
    int hintCount_ = 0;
};
