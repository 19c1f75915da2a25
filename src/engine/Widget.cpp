/*
 * Turns touches into handler calls and draws pictures, whole or in nine slices. Began, moved,
 * ended and cancelled each update the pressed flag before notify() calls the handler, and Button
 * reads that flag when it paints. ImageView and Button choose a texture and a target, and
 * paintPicture() does the drawing. Each clone() makes an object of its own type and fills it
 * through the copyTo() of its bases.
 */
#include "engine/Widget.h"

#include "engine/Director.h"
#include "engine/Painter.h"
#include "engine/Texture.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr Color PRESSED_TINT{190, 190, 190};

/// The four edges of the three bands of a nine-slice picture along one axis. The borders shrink when they must.
std::array<float, 4> bands(float start, float length, float first, float last) {
    // Borders of 20 and 40 on a length of 30 get a fit of 0.5: the edges are 0, 10, 10 and 30, and
    // the middle band is empty.
    const float fit = first + last > length ? length / (first + last) : 1;
    return {start, start + first * fit, start + length - last * fit, start + length};
}

void paintPicture(const Painter& painter, Texture& texture, const Rect& target, const std::optional<Insets>& slice) {
    const Ref<Bitmap>& bitmap = texture.bitmap();
    if (!bitmap) {
        return;
    }
    if (!slice) {
        painter.draw(DrawImage{.bitmap = bitmap, .target = target});
        return;
    }
    const Size own = texture.size();
    // The same cuts twice: u and v as shares of the picture from 0 to 1, x and y in the units of
    // the box. Bottom comes before top, so row 0 is the lowest.
    const auto u = bands(0, 1, slice->left / own.width, slice->right / own.width);
    const auto v = bands(0, 1, slice->bottom / own.height, slice->top / own.height);
    const auto x = bands(target.x, target.width, slice->left, slice->right);
    const auto y = bands(target.y, target.height, slice->bottom, slice->top);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& across, const auto& up) {
                return Rect{across[column], up[row], across[column + 1] - across[column], up[row + 1] - up[row]};
            };
            // Bands that shrank to nothing are left out.
            if (const Rect part = cell(x, y); part.width > 0 && part.height > 0) {
                painter.draw(DrawImage{bitmap, cell(u, v), part});
            }
        }
    }
}

Ref<Texture> optionalTexture(std::string_view file) {
    return file.empty() ? nullptr : textures().get(file);
}

} // namespace

Widget::Widget() {
    setAnchor({0.5f, 0.5f});
}

void Widget::onTouch(TouchHandler handler) {
    // An empty function is stored as no handler, since calling it would throw.
    handler_ = handler ? std::make_shared<const TouchHandler>(std::move(handler)) : nullptr;
}

void Widget::onTap(Callback callback) {
    onTouch([callback = std::move(callback)](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Ended && callback) {
            callback();
        }
    });
}

bool Widget::covers(Vec2 location) const {
    // The box is in the node's own coordinates, so the point is brought there rather than the box
    // into the world.
    return box().contains(toWorld().inverse().apply(location));
}

bool Widget::hitTest(Vec2 location) const {
    return touchEnabled_ && covers(location);
}

void Widget::onTouchBegan(const Touch& touch) {
    pressed_ = true;
    notify(TouchPhase::Began, touch);
}

void Widget::onTouchMoved(const Touch& touch) {
    // A finger that slides off releases the look of the press, and one that slides back restores
    // it.
    pressed_ = covers(touch.location);
    notify(TouchPhase::Moved, touch);
}

void Widget::onTouchEnded(const Touch& touch) {
    pressed_ = false;
    notify(covers(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
}

void Widget::onTouchCancelled(const Touch& touch) {
    pressed_ = false;
    notify(TouchPhase::Cancelled, touch);
}

void Widget::notify(TouchPhase phase, const Touch& touch) {
    // Held here, since a handler may replace itself.
    if (const Ref<const TouchHandler> handler = handler_) {
        (*handler)(phase, touch);
    }
}

Ref<Node> Widget::clone() const {
    auto copy = make<Widget>();
    copyTo(*copy);
    return copy;
}

// The handler and the pressed state are not copied: a clone needs an onTouch() or onTap() of its
// own.
void Widget::copyTo(Widget& copy) const {
    Node::copyTo(copy);
    copy.touchEnabled_ = touchEnabled_;
}

ImageView::ImageView() = default;

ImageView::ImageView(std::string_view file) {
    loadTexture(file);
}

void ImageView::loadTexture(std::string_view file) {
    if (file.empty() || file == textureName_) {
        return;
    }
    textureName_ = file;
    texture_ = textures().get(textureName_);
    // The placement belonged to the picture before; the new one fills the whole box.
    placement_.reset();
    // Only a box without a size takes the picture's. Later pictures are stretched to the size it
    // has by then. In a Button this call also sizes the title.
    if (texture_ && size() == Size{}) {
        setSize(texture_->size());
    }
}

const std::string& ImageView::textureName() const {
    return textureName_;
}

void ImageView::setNineSlice(Insets borders) {
    slice_ = borders;
}

Ref<Node> ImageView::clone() const {
    auto copy = make<ImageView>();
    copyTo(*copy);
    return copy;
}

void ImageView::copyTo(ImageView& copy) const {
    Widget::copyTo(copy);
    copy.textureName_ = textureName_;
    copy.texture_ = texture_;
    copy.placement_ = placement_;
    copy.slice_ = slice_;
}

void ImageView::paint(Painter& painter) const {
    if (!texture_) {
        return;
    }
    Rect target = box();
    if (placement_) {
        // The placed picture grows with the box: if it spanned 10 to 60 in a box 100 wide, it
        // spans 20 to 120 once the box is 200 wide. A side that was zero then is not scaled.
        const auto stretch = [](float now, float then) { return then > 0 ? now / then : 1; };
        const Transform stretched{.a = stretch(size().width, placement_->box.width),
                                  .d = stretch(size().height, placement_->box.height)};
        target = stretched.bounds(placement_->rect);
    }
    paintPicture(painter, *texture_, target, slice_);
}

void ImageView::paintInBox(Painter& painter, Texture& texture) const {
    paintPicture(painter, texture, box(), slice_);
}

Button::Button() {
    setTouchEnabled(true);
    // Must come before any use of title(), which casts the inlay to Text without a check.
    setInlay(make<Text>());
    title().setAnchor({0, 0});
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    loadTexture(normal);
    // The same picture again would give no sign of the press.
    pressedTexture_ = pressed == normal ? nullptr : optionalTexture(pressed);
    disabledTexture_ = optionalTexture(disabled);
}

Text& Button::title() {
    return static_cast<Text&>(*inlay());
}

void Button::setSize(Size size) {
    ImageView::setSize(size);
    title().setSize(size);
}

Ref<Node> Button::clone() const {
    auto copy = make<Button>();
    copyTo(*copy);
    // Copied here, since the copyTo() of ImageView knows nothing of these two.
    copy->pressedTexture_ = pressedTexture_;
    copy->disabledTexture_ = disabledTexture_;
    return copy;
}

void Button::paint(Painter& painter) const {
    // A press goes before the disabled look. Both pictures fill the box and ignore a placement,
    // while the normal one keeps to it; the nine-slice borders apply to all three.
    if (isPressed() && pressedTexture_) {
        paintInBox(painter, *pressedTexture_);
    } else if (!isTouchEnabled() && disabledTexture_) {
        paintInBox(painter, *disabledTexture_);
    } else {
        Painter tinted = painter.with(isPressed() ? PRESSED_TINT : WHITE);
        ImageView::paint(tinted);
    }
}

void Panel::setFill(std::optional<Color> fill) {
    fill_ = fill;
}

Ref<Node> Panel::clone() const {
    auto copy = make<Panel>();
    copyTo(*copy);
    copy->fill_ = fill_;
    return copy;
}

void Panel::paint(Painter& painter) const {
    // Without a fill nothing is drawn, but the panel can still take touches in its box.
    if (fill_) {
        painter.fill(box(), *fill_);
    }
}

} // namespace engine
