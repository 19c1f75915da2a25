#pragma once

#include "engine/DrawList.h"

namespace engine {

/// Adds what a node draws in its own space to a frame, placed, tinted and clipped as the tree has it.
class Painter {
public:
    struct Style {
        Transform toWorld;
        Color tint = WHITE;
        Opacity opacity = 255;
        std::optional<Rect> clip;
        bool soft = false;
    };

    Painter(DrawList& list, const Style& style) : list_(list), style_(style) {}

    /// A painter for something within the node that has its own tint, opacity or place.
    Painter with(Color tint, Opacity opacity = 255, const Transform& inner = {}) const {
        return {
            list_,
            {style_.toWorld * inner, style_.tint * tint, modulate(style_.opacity, opacity), style_.clip, style_.soft}};
    }

    /// A painter whose pictures are soft, as DrawCommand::soft says.
    Painter softly() const {
        Style style = style_;
        style.soft = true;
        return {list_, style};
    }

    void draw(decltype(DrawCommand::shape) shape, Color color = WHITE) const {
        list_.push_back(
            {std::move(shape), style_.toWorld, color * style_.tint, style_.opacity, style_.clip, style_.soft});
    }

    void fill(const Rect& rect, Color color) const { draw(DrawRect{rect}, color); }

private:
    DrawList& list_;
    Style style_;
};

} // namespace engine
