#pragma once

#include "engine/Widget.h"

/// The base of every modal layer: it keeps the touches that begin inside it from all that lies below.
class BaseLayer : public engine::ColorLayer {
public:
    using ColorLayer::ColorLayer;

    static engine::Ref<BaseLayer> create(engine::Color fill = engine::BLACK, engine::Opacity opacity = 0);

    /// Binds a tap, which is dropped while the game-wide touch lock is set. Does not make the widget touchable.
    static void setWidgetEvent(engine::Widget& widget, engine::Callback callback);

    bool hitTest(engine::Vec2 location) const override;

    // The play scene passes its touches to the top object layer through these.
    virtual void touch(engine::Vec2 /*point*/) {}
    virtual void touchMoved(engine::Vec2 /*point*/) {}
    virtual void touchEnded(engine::Vec2 /*point*/) {}

protected:
    /// Loads a layout as a child, and gives its root.
    engine::Node& addLayout(std::string_view file);
};
