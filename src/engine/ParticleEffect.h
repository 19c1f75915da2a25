#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <limits>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

/// One kind of particle. docs/content.md explains the fields.
struct Emitter {
    struct Range {
        float low = 0;
        float high = 0;
    };
    struct Stroke {
        Vec2 from;
        Vec2 to;
    };

    Ref<Texture> picture;
    bool additive = false;
    /// A blur, such as a puff of steam, that a large window may draw at a lower density.
    bool soft = false;
    double delay = 0;
    int burst = 0;
    double rate = 0;
    double duration = std::numeric_limits<double>::infinity();
    Range life{1, 1};
    Size area;
    Vec2 offset;
    float orbitRadius = 0;
    float orbitSpeed = 0;
    Range angle{0, 360};
    Range speed;
    std::vector<Stroke> shape;
    Vec2 gravity;
    float drag = 0;
    Range rotation;
    Range spin;
    Range scale{1, 1};
    // Spread evenly over a particle's life, and never empty.
    std::vector<float> size{16};
    std::vector<Color> color{WHITE};
    std::vector<Opacity> opacity{255, 0};
};

struct ParticleEffect {
    /// A missing or broken file is logged, and gives an effect that shows nothing.
    static Ref<const ParticleEffect> load(std::string_view file);

    std::vector<Emitter> emitters;
};

} // namespace engine
