#pragma once

#include "engine/Node.h"

namespace engine {

struct ParticleEffect;

/// Emits at the centre of its box, from the moment it is made.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view effectFile);

    /// Drops the living particles and emits anew.
    void resetSystem();
    /// Emits no more; the living particles play out.
    void stopSystem();
    bool isEmitting() const;

    Ref<Node> clone() const override;

protected:
    void paint(Painter& painter) const override;

private:
    std::string effectFile_;
    Ref<const ParticleEffect> effect_;
    std::uint32_t seed_ = 0;
    double startedAt_ = 0;
    /// Seconds after the start.
    std::optional<double> stoppedAfter_;
};

} // namespace engine
