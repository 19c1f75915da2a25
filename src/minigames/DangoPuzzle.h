#pragma once

#include "minigames/DangoBoard.h"
#include "minigames/GameLayer.h"

/// Three trays of dango at the dining room's counter, to be sorted by kind.
class DangoPuzzle final : public Screen<DangoPuzzle, GameLayer> {
public:
    static constexpr const char* LAYER_NAME = "DangoPuzzle.csb";
    /// A new game clears the results of the first three levels.
    static inline const bool results = keptResults(Lifetime::Game, {"DangoPuzzle_1", "DangoPuzzle_2", "DangoPuzzle_3"});

private:
    static constexpr float moveTime = 0.12f;

    /// The pictures of one skewer.
    struct Bar {
        engine::Widget* image = nullptr;
        /// From the bottom up. A lifted run stays here until it is put down.
        std::vector<engine::ImageView*> dangos;
    };
    struct Move {
        int from = 0;
        int to = 0;
    };

    void build() override;
    void placeUI(float headerY) override;
    void restart() override { setup(); }
    void giveHint() override;
    void askToSkip() override;
    void clearAnimation() override;
    void close();

    void setup();
    void setupButton(int skewer);
    void touchSkewer(int skewer);
    void up(int skewer);
    /// False when the run has gone back instead.
    bool put(int skewer);
    void cancel();
    void backOnce();
    bool isClear() const;
    void setUndo(std::optional<Move> move);
    /// Moves a skewer and all on it to this height above the stand.
    /// The glides of the skewer and its dangos.
    Timeline raise(int skewer, float height);
    /// Lines a skewer's dango up on it, each with the picture for its place.
    void arrange(int skewer);

    Bar& bar(int skewer) { return bars_.at(static_cast<std::size_t>(skewer)); }
    engine::Widget& backButton() const;

    DangoBoard board_;
    std::vector<Bar> bars_;
    float skewerY_ = 0;
    std::optional<int> lifted_;
    std::optional<Move> undo_;
};
