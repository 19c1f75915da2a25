#pragma once

#include "minigames/GameLayer.h"
#include "minigames/HexagonBoard.h"

/// The marquetry picture over the fireplace, whose loose pieces have to be fitted back in. One is lost in the room.
class HaxagonPuzzle final : public Screen<HaxagonPuzzle, GameLayer> {
public:
    static constexpr const char* LAYER_NAME = "HaxagonPuzzle.csb";

    /// `solved` runs behind the curtain, once the won game has closed.
    static engine::Ref<HaxagonPuzzle> create(engine::Callback solved = {}) {
        return engine::make<HaxagonPuzzle>(std::move(solved));
    }
    explicit HaxagonPuzzle(engine::Callback solved) : solved_(std::move(solved)) {}

private:
    void build() override;
    void placeUI(float headerY) override;
    void restart() override { setup(); }
    void giveHint() override;
    void clearAnimation() override;
    void close();

    void setup();
    void setupDefault();
    void setTouchEvent(engine::Widget& target, std::size_t piece);
    /// The cell that the piece's origin would snap to.
    std::optional<int> getFieldByPosition(std::size_t piece) const;
    void lift(std::size_t piece);
    void drop(std::size_t piece, bool dragged);
    bool canPut(std::size_t piece, int cell) const;
    void put(std::size_t piece, int cell);
    /// Sends the piece back to the tray.
    void cancel(std::size_t piece);
    /// Lays the piece on its solution for good, sliding there for that long.
    void fix(std::size_t piece, float seconds);
    void showFullSize(std::size_t piece, bool full) const;
    /// Moves the tray under the header, and leaves the pieces on the board where they are.
    void placeList();

    // Both are in the list's space, where the pieces live.
    engine::Vec2 cellPosition(int cell) const;
    engine::Vec2 home(std::size_t piece) const;

    engine::Callback solved_;
    HexagonBoard board_;
    engine::Node* list_ = nullptr;
    std::vector<engine::Node*> pieces_;
};
