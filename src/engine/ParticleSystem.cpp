/*
 * Draws particles straight from the clock and keeps no list of them. From the time since the
 * start, an emitter works out which particle numbers can still be alive, and each number seeds the
 * dice that settle that particle's life, path, spin and scale. Resetting and stopping therefore
 * touch just the seed and two times. The dice must be rolled in the same order in every frame, or
 * living particles would jump.
 */
#include "engine/ParticleSystem.h"

#include "engine/Painter.h"
#include "engine/ParticleEffect.h"
#include "engine/Runtime.h"
#include "engine/Texture.h"

#include <algorithm>
#include <limits>
#include <numbers>

// Nothing is simulated: a particle is a function of its number and its age, so it costs nothing until it is drawn.

namespace engine {

namespace {

/// The random numbers of one particle, the same in every frame.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    float roll(Emitter::Range range) {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15u;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
        // Keeps the top 24 bits, which a float holds exactly, so the share runs from 0 up to but
        // not including 1.
        return std::lerp(range.low, range.high, static_cast<float>(bits >> 40) / (1 << 24));
    }

private:
    std::uint64_t state_;
};

// With three stops, a progress of 0.75 gives place 1.5: halfway between the second stop and the
// third. The stops must not be empty; a single one is blended with itself.
template <class T>
T sample(const std::vector<T>& stops, float progress) {
    const float place = progress * static_cast<float>(stops.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const T& from = stops[before];
    const T& to = stops[std::min(before + 1, stops.size() - 1)];
    if constexpr (std::is_same_v<T, float>) {
        return std::lerp(from, to, place - static_cast<float>(before));
    } else {
        return mix(from, to, place - static_cast<float>(before));
    }
}

Vec2 heading(float degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

// Strokes of lengths 3 and 1 with a share of 0.875 give a distance of 3.5, which ends halfway
// along the second stroke.
Vec2 pointAlong(const std::vector<Emitter::Stroke>& shape, float share) {
    float distance = 0;
    for (const auto& [from, to] : shape) {
        distance += (to - from).length() * share;
    }
    for (const auto& [from, to] : shape) {
        const float length = (to - from).length();
        if (distance < length) {
            return mix(from, to, distance / length);
        }
        distance -= length;
    }
    // Reached when rounding leaves a little distance over, or when the strokes have no length.
    return shape.back().to;
}

Vec2 launchVelocity(const Emitter& emitter, std::int64_t number, Dice& dice) {
    const float speed = dice.roll(emitter.speed);
    if (emitter.shape.empty()) {
        return heading(dice.roll(emitter.angle)) * speed;
    }
    // Evenly along the outline, since gaps would hide the shape.
    const double spacing = number < emitter.burst ? 1.0 / emitter.burst : std::numbers::phi;
    // A burst of 4 takes the shares 0, 0.25, 0.5 and 0.75. The stream has no known count to divide
    // by, so it steps by the golden ratio, whose fractions keep falling into the widest gaps. The
    // point serves as a velocity, so the outline grows as the particles fly.
    return pointAlong(emitter.shape, static_cast<float>(std::fmod(static_cast<double>(number) * spacing, 1))) * speed;
}

Vec2 travel(const Emitter& emitter, Vec2 velocity, float age) {
    if (emitter.drag <= 0) {
        return velocity * age + emitter.gravity * (age * age / 2);
    }
    // The exact solution for drag proportional to speed: with a drag of 2, the launch velocity
    // carries a particle at most half a second's worth of travel. expm1 stays precise when drag
    // times age is tiny.
    const float coasted = -std::expm1(-emitter.drag * age) / emitter.drag;
    return velocity * coasted + emitter.gravity * ((age - coasted) / emitter.drag);
}

void paintParticle(const Painter& painter, const Emitter& emitter, std::uint64_t seed, std::int64_t number,
                   double bornAt, double time) {
    Dice dice(seed + static_cast<std::uint64_t>(number));
    const auto age = static_cast<float>(time - bornAt);
    const float life = dice.roll(emitter.life);
    if (age >= life) {
        return;
    }
    const Vec2 scatter{dice.roll({-0.5f, 0.5f}) * emitter.area.width, dice.roll({-0.5f, 0.5f}) * emitter.area.height};
    // Taken at the moment of birth, so a particle stays behind while the emitter circles on. A
    // positive speed runs clockwise from the top: at 90 degrees a second, a particle born after
    // one second starts on the right.
    const Vec2 orbit =
        heading(static_cast<float>(std::fmod(90 - bornAt * emitter.orbitSpeed, 360))) * emitter.orbitRadius;
    const Vec2 place = emitter.offset + scatter + orbit + travel(emitter, launchVelocity(emitter, number, dice), age);
    // Rolled in a statement of its own, because the operands of a sum have no fixed order of
    // evaluation.
    const float startRotation = dice.roll(emitter.rotation);
    // Negated because rotation is clockwise, while heading() turns counterclockwise.
    const Vec2 axis = heading(-(startRotation + dice.roll(emitter.spin) * age));

    const float progress = age / life;
    const Ref<Bitmap>& bitmap = emitter.picture->bitmap();
    const float width = sample(emitter.size, progress) * dice.roll(emitter.scale);
    const float height = width * bitmap->pixels().height / bitmap->pixels().width;
    painter
        .with(sample(emitter.color, progress), sample(emitter.opacity, progress),
              {axis.x, axis.y, -axis.y, axis.x, place.x, place.y})
        .draw(DrawImage{
            .bitmap = bitmap, .target = {-width / 2, -height / 2, width, height}, .additive = emitter.additive});
}

/// Both times count from the emitter's own start.
void paintEmitter(const Painter& painter, const Emitter& emitter, std::uint64_t seed, double time, double emitsUntil) {
    // A negative end means that the delay has not passed yet, or that the system was stopped
    // before it did.
    if (emitsUntil < 0 || !emitter.picture || !emitter.picture->bitmap()) {
        return;
    }
    for (int number = 0; number < emitter.burst && time < emitter.life.high; ++number) {
        paintParticle(painter, emitter, seed, number, 0, time);
    }
    // Counts the stream's particles born before a moment: at a rate of 10, the moment 0.25 gives
    // 3, born at 0, 0.1 and 0.2.
    const auto bornBefore = [&](double moment) {
        return static_cast<std::int64_t>(std::ceil(std::max(moment, 0.0) * emitter.rate));
    };
    const std::int64_t end = bornBefore(std::min(emitsUntil, emitter.duration));
    // Starts past those that even the longest life cannot have kept alive, so the cost does not
    // grow with the running time.
    for (std::int64_t i = bornBefore(time - emitter.life.high); i < end; ++i) {
        // Stream numbers follow the burst's, so no two particles share dice. The minimum keeps
        // rounding from giving a negative age.
        paintParticle(painter, emitter, seed, emitter.burst + i, std::min(static_cast<double>(i) / emitter.rate, time),
                      time);
    }
}

} // namespace

ParticleSystem::ParticleSystem(std::string_view effectFile)
    : effectFile_(effectFile), effect_(ParticleEffect::load(effectFile)) {
    resetSystem();
}

void ParticleSystem::resetSystem() {
    seed_ = runtime().nextParticleSeed++;
    startedAt_ = runtime().seconds();
    stoppedAfter_.reset();
}

void ParticleSystem::stopSystem() {
    // A second stop keeps the first time; a later one would bring in particles that were never
    // emitted.
    stoppedAfter_ = stoppedAfter_.value_or(runtime().seconds() - startedAt_);
}

bool ParticleSystem::isEmitting() const {
    const double time = runtime().seconds() - startedAt_;
    return !stoppedAfter_ && std::ranges::any_of(effect_->emitters, [&](const Emitter& emitter) {
        return time <= emitter.delay + emitter.duration;
    });
}

Ref<Node> ParticleSystem::clone() const {
    auto copy = make<ParticleSystem>(effectFile_);
    copyTo(*copy);
    return copy;
}

void ParticleSystem::paint(Painter& painter) const {
    if (stoppedAfter_ == 0.0) {
        return; // Stopped as soon as it was made: not even a burst got out.
    }
    Ticks now = runtime().scheduler.now();
    if (!stoppedAfter_ && std::ranges::all_of(effect_->emitters, [](const Emitter& emitter) {
            return emitter.duration == std::numeric_limits<double>::infinity();
        })) {
        now = onEndlessStep(now);
    }
    const double time = std::max(0.0, toSeconds(now) - startedAt_);
    const Painter centered = painter.with(WHITE, 255, {.tx = size().width / 2, .ty = size().height / 2});
    // Emitters lie 2^32 seeds apart and systems 2^40, which leaves room for 256 emitters before
    // the seeds of the next system begin.
    std::uint64_t seed = std::uint64_t{seed_} << 40;
    for (const Emitter& emitter : effect_->emitters) {
        paintEmitter(emitter.soft ? centered.softly() : centered, emitter, seed, time - emitter.delay,
                     stoppedAfter_.value_or(time) - emitter.delay);
        seed += std::uint64_t{1} << 32;
    }
}

} // namespace engine
