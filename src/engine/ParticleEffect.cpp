/*
 * Turns a JSON file into the emitters that a particle system draws. The file holds one emitter or
 * an array of them, and both go through the same loop. Each emitter starts from the defaults of
 * its struct and is overwritten key by key, so an absent key keeps its default; the picture alone
 * is required.
 */
#include "engine/ParticleEffect.h"

#include "engine/Json.h"

namespace engine {

namespace {

// A single number gives a range without spread: 3 reads as low 3 and high 3.
void readRange(const Json& json, const char* key, Emitter::Range& range) {
    if (json.contains(key)) {
        const Json& value = json[key];
        range = value.is_array() ? Emitter::Range{value.at(0), value.at(1)} : Emitter::Range{value, value};
    }
}

template <class T>
void readStops(const Json& json, const char* key, std::vector<T>& stops) {
    // An empty array is passed over like an absent key, because sampling indexes the stops and
    // needs at least one.
    if (json.contains(key) && !json[key].empty()) {
        stops = json[key].is_array() ? json[key].get<std::vector<T>>() : std::vector{json[key].get<T>()};
    }
}

Emitter readEmitter(const Json& json) {
    Emitter emitter;
    emitter.picture = textures().get(json.at("picture").get<std::string>());
    emitter.additive = json.value("additive", emitter.additive);
    emitter.soft = json.value("soft", emitter.soft);
    emitter.delay = json.value("delay", emitter.delay);
    emitter.burst = json.value("burst", emitter.burst);
    emitter.rate = json.value("rate", emitter.rate);
    // Without a rate the default is 0, not infinity, so that an effect made of bursts alone stops
    // counting as emitting once its delay has passed.
    emitter.duration = json.value("duration", emitter.rate > 0 ? emitter.duration : 0);
    emitter.area = json.value("area", emitter.area);
    emitter.offset = json.value("offset", emitter.offset);
    emitter.orbitRadius = json.value("orbitRadius", emitter.orbitRadius);
    emitter.orbitSpeed = json.value("orbitSpeed", emitter.orbitSpeed);
    emitter.gravity = json.value("gravity", emitter.gravity);
    emitter.drag = json.value("drag", emitter.drag);
    readRange(json, "life", emitter.life);
    readRange(json, "angle", emitter.angle);
    readRange(json, "speed", emitter.speed);
    readRange(json, "rotation", emitter.rotation);
    readRange(json, "spin", emitter.spin);
    readRange(json, "scale", emitter.scale);
    readStops(json, "size", emitter.size);
    readStops(json, "color", emitter.color);
    readStops(json, "opacity", emitter.opacity);
    // Each line is a run of points joined by strokes: three points make two strokes, a single
    // point none.
    for (const Json& line : json.value("shape", Json::array())) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            emitter.shape.push_back({line[i - 1].get<Vec2>(), line[i].get<Vec2>()});
        }
    }
    return emitter;
}

} // namespace

Ref<const ParticleEffect> ParticleEffect::load(std::string_view file) {
    auto effect = std::make_shared<ParticleEffect>();
    try {
        readJson("particle effect", file, [&](const Json& json) {
            for (const Json& emitter : json.is_array() ? json : Json::array({json})) {
                effect->emitters.push_back(readEmitter(emitter));
            }
        });
    } catch (const Error& error) {
        logError("%s", error.what());
    }
    return effect;
}

} // namespace engine
