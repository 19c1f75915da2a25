#pragma once

#include "engine/Node.h"

namespace engine {

class Texture;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A node that can take a touch in its box. Anchored at its centre, and untouchable until told otherwise.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(TouchPhase, const Touch&)>;

    Widget();

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// Replaces the earlier handler. A touch released inside the box has ended; outside, it is cancelled.
    void onTouch(TouchHandler handler);
    /// onTouch() for the ended phase alone.
    void onTap(Callback callback);

    bool hitTest(Vec2 location) const override;

private:
    TouchHandler handler_;
    bool touchEnabled_ = false;
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class ImageView : public Widget {
public:
    ImageView();
    /// Takes the picture's own size.
    explicit ImageView(std::string_view file);

    /// Fills the box with the picture: a name on the search paths, or a full path. An empty name changes nothing.
    void loadTexture(std::string_view file);
    const std::string& textureName() const;
    /// Keeps these borders unstretched.
    void setNineSlice(Insets borders);
};

enum class Align { Start, Center, End };

/// UTF-8 text, wrapped to its box. A text whose box has no size is as large as its lines.
class Text : public Widget {
public:
    Text();
    Text(std::string_view text, std::string_view font, float fontSize);

    const std::string& text() const;
    void setText(std::string_view text);
    /// A name on the search paths, or a full path; empty for the director's default font.
    void setFont(std::string_view file);
    float fontSize() const;
    void setFontSize(float size);
    void setTextColor(Color color);
    /// Vertically, Start is the top.
    void setAlignment(Align horizontal, Align vertical);
    /// The room that the lines take.
    Size textSize() const;
};

/// A picture with a title, touchable from the start.
class Button : public ImageView {
public:
    Button();

    /// Without a pressed picture the button darkens under the finger.
    void loadTextures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    /// Not a child: it keeps to the button's box.
    Text& title();
};

/// A box that is empty or of one colour.
class Panel : public Widget {
public:
    void setFill(std::optional<Color> fill);
};

} // namespace engine
