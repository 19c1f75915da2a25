#pragma once

#include "engine/Node.h"

namespace engine {

class Texture;
struct TextLayout;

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
    void onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    Ref<Node> clone() const override;

protected:
    /// Whether a point of the world lies in the box.
    bool covers(Vec2 location) const;
    /// Whether the finger that it claimed is on it.
    bool isPressed() const { return pressed_; }
    void copyTo(Widget& copy) const;

private:
    void notify(TouchPhase phase, const Touch& touch);

    Ref<const TouchHandler> handler_;
    bool touchEnabled_ = false;
    bool pressed_ = false;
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

    Ref<Node> clone() const override;

protected:
    void paint(Painter& painter) const override;
    void paintInBox(Painter& painter, Texture& texture) const;
    void copyTo(ImageView& copy) const;

private:
    friend class LayoutReader;

    /// Where a layout put the picture, and how large the box was then.
    struct Placement {
        Rect rect;
        Size box;
    };

    std::string textureName_;
    Ref<Texture> texture_;
    std::optional<Placement> placement_;
    std::optional<Insets> slice_;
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
    void setOutline(std::optional<Color> color);

    /// With no height, the text wraps to the width and is as high as its lines.
    void setSize(Size size) override;
    Ref<Node> clone() const override;

protected:
    void paint(Painter& painter) const override;
    void runningChanged() override;

private:
    friend class EditBox;
    friend struct Runtime;

    const TextLayout& layout() const;
    Vec2 lineOrigin(std::size_t line) const;
    void invalidate();
    void requestCheck();
    /// Logs what a player would see go wrong: lines that do not fit, or a character that the font lacks.
    void check();

    std::string text_;
    std::string fontPath_;
    float fontSize_ = 20;
    Color textColor_ = WHITE;
    std::optional<Color> outline_;
    Align horizontal_ = Align::Center;
    Align vertical_ = Align::Center;
    Size room_;
    /// What the player types keeps its size and its end in view, and is not checked.
    bool isInput_ = false;
    bool awaitsCheck_ = false;
    std::string lastReported_;
    mutable Ref<const TextLayout> layout_;
};

/// A picture with a title, touchable from the start.
class Button : public ImageView {
public:
    Button();

    /// Without a pressed picture the button darkens under the finger.
    void loadTextures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    /// Not a child: it keeps to the button's box.
    Text& title();

    void setSize(Size size) override;
    Ref<Node> clone() const override;

protected:
    void paint(Painter& painter) const override;

private:
    Ref<Texture> pressedTexture_;
    Ref<Texture> disabledTexture_;
};

/// A box that is empty or of one colour.
class Panel : public Widget {
public:
    void setFill(std::optional<Color> fill);

    Ref<Node> clone() const override;

protected:
    void paint(Painter& painter) const override;

private:
    std::optional<Color> fill_;
};

} // namespace engine
