#pragma once

#include "core/Scene.h"
#include "engine/Widget.h"

/// A scene outside the game proper, made of one layout.
class FrontEndScene : public Ombrik::Scene {
public:
    /// Frees the scene's pictures, which are large.
    ~FrontEndScene() override;

protected:
    explicit FrontEndScene(std::string_view layout);

    /// Binds a tap, which works even while the game-wide touch lock is set.
    static void setWidgetEvent(engine::Widget& widget, engine::Callback callback);

    template <class T = engine::Widget>
    T& node(std::string_view path) const {
        return layout_.child<T>(path);
    }

private:
    engine::Node& layout_;
};
