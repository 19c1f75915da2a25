#pragma once

#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

#include <array>
#include <optional>

/// The hot pot seen from above: twelve pieces to drag into its four sections, three to each.
class NabeLookdown7 final : public Screen<NabeLookdown7, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "NabeLookdown7.csb";
    static constexpr int PIECES = 12;
    static constexpr int SECTIONS = 4;
    static constexpr int PER_SECTION = 3;

    void loadLayer() override;

private:
    void build() override;
    void onPieceTouch(engine::Widget& piece, engine::TouchPhase phase, const engine::Touch& touch);
    void putDown(engine::Widget& piece);
    /// The section that takes a piece dropped at this point of the root: the first not yet full whose place's
    /// square holds it.
    std::optional<int> canPut(engine::Vec2 position) const;
    bool clear() const;
    void action();

    engine::Widget& piece(int number) const { return node(numbered("obj_", number)); }
    engine::Node& section(int number) const { return node<engine::Node>(numbered("nabe_", number)); }

    // Dragging pieces must not turn the wall or close the pot.
    SwipeHold swipeHold_;
    engine::Vec2 startPosition_;
    engine::Vec2 touchOffset_;
};
