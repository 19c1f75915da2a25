#include "engine/Geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
            std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Rect Rect::united(const Rect& other) const {
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const {
    const Vec2 origin = apply({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    // A collapsed transform has no inverse: it gives points that are not finite, which lie in no rectangle.
    const float det = a * d - b * c;
    const float k = det == 0 ? NAN : 1 / det;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Color Color::operator*(Color tint) const {
    return {modulate(r, tint.r), modulate(g, tint.g), modulate(b, tint.b)};
}

Vec2 mix(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

Color mix(Color from, Color to, float progress) {
    return {mix(from.r, to.r, progress), mix(from.g, to.g, progress), mix(from.b, to.b, progress)};
}

Opacity mix(Opacity from, Opacity to, float progress) {
    // Rounds towards the start, so that the target is seen only at the very end.
    return static_cast<Opacity>(from + static_cast<int>(static_cast<float>(to - from) * progress));
}

std::uint8_t modulate(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

float radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

// The arithmetic is that of the crank and the record player, which it must repeat to the last bit.
float rotationAlong(Vec2 direction, float rest) {
    constexpr auto DEGREES_PER_RADIAN = static_cast<float>(180 / std::numbers::pi);
    const float angle = -std::atan2(direction.y, direction.x) * DEGREES_PER_RADIAN - rest;
    return angle < 0 ? angle + 360 : angle;
}

} // namespace engine
