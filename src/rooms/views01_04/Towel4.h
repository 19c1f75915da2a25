#pragma once

#include "rooms/views01_04/TowelStack.h"
#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

#include <array>

/// Rolled towels, to be restacked until the tea can behind them is free. Every place has a picture of its own.
class Towel4 final : public Screen<Towel4, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Towel4.csb";

    void loadLayer() override;

private:
    void build() override;
    engine::Widget& towel(std::size_t place) const { return node(std::to_string(place + 1)); }
    void onTowelTouch(std::size_t place, engine::TouchPhase phase, const engine::Touch& touch);
    void putDown(std::size_t from);
    /// The first empty place within reach of the point.
    std::optional<std::size_t> canPut(engine::Vec2 point) const;

    TowelStack stack_ = TowelStack::start();
    std::array<engine::Vec2, TowelStack::PLACES> homes_;
    SwipeHold swipeHold_;
};
