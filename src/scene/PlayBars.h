#pragma once

#include "scene/ObjectLayer.h"

/// The play scene's header and footer, with the footer's three buttons: which of them show, and where the bars sit
/// for the frame-out height.
class PlayBars {
public:
    using Direction = ObjectLayer::Direction;

    /// Finds the bars in the play scene's layout.
    explicit PlayBars(engine::Node& layout);

    /// Wires the buttons and places the bars.
    void setup(engine::Callback back, std::function<void(Direction)> turn);
    void adjusumentBarSize();
    /// Whether the frame-out height has changed since the bars were placed: a window can be resized.
    bool isOutOfPlace() const;

    void setVisible(bool visible);
    /// The buttons that the layer on top offers.
    void setBtnVisble(const ObjectLayer& top);
    void setBtnVisble(bool left, bool right, bool back);
    /// The tutorial's room has two walls, so there each turn hides the button that led to it.
    void showTurnsAfter(Direction turned);
    /// The panel that keeps touches from the layers is enabled exactly while the Back button is not.
    void setTouchBlockEnabled(bool backEnabled);

    engine::Node& header() const { return *header_; }
    engine::Node& footer() const { return *footer_; }
    engine::Widget& leftButton() const { return *leftButton_; }
    engine::Widget& rightButton() const { return *rightButton_; }
    engine::Widget& backButton() const { return *backButton_; }

private:
    engine::Node* header_;
    engine::Node* footer_;
    engine::Widget* leftButton_;
    engine::Widget* rightButton_;
    engine::Widget* backButton_;
    engine::Widget* touchBlockPanel_;
    /// The frame-out height that the bars were placed for.
    float frameOut_ = 0;
};
