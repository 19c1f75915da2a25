#pragma once

#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

#include <optional>

/// Whether a point lies in a place's drop box: a square centred on the place, as wide as the place is wide.
bool inDropSquare(const engine::Node& place, engine::Vec2 point);

/// A pot seen from above: twelve pieces "obj_1".."obj_12" to drag into its four portions "nabe_1".."nabe_4" through
/// the places "position_1".."position_4", three to each, any piece to any portion. Once all are in, the filled pot's
/// tap area "center" shows; "key" is what lies in it.
class PotLookdown : public CloseUp {
public:
    static constexpr int PIECES = 12;
    static constexpr int SECTIONS = 4;
    static constexpr int PER_SECTION = 3;

    void loadLayer() override;

protected:
    /// `whileFilling` is what the pot's last second keeps away, as its contents settle.
    explicit PotLookdown(Conditions filled, Block whileFilling = Block::CutScene)
        : filled_(filled), whileFilling_(whileFilling) {}

    void build() override;
    /// Whether what lies in the pot is still there to be found.
    virtual bool keyShown() const = 0;

private:
    void onPieceTouch(engine::Widget& piece, engine::TouchPhase phase, const engine::Touch& touch);
    void putDown(engine::Widget& piece);
    /// The portion that takes a piece dropped at this point of the root: the first not yet full whose place's
    /// square holds it.
    std::optional<int> canPut(engine::Vec2 position) const;
    bool clear() const;
    void action();

    engine::Widget& piece(int number) const { return node(numbered("obj_", number)); }
    engine::Node& section(int number) const { return node<engine::Node>(numbered("nabe_", number)); }

    Conditions filled_;
    Block whileFilling_;
    // Dragging pieces must not turn the wall or close the pot.
    SwipeHold swipeHold_;
    engine::Vec2 startPosition_;
    engine::Vec2 touchOffset_;
};
