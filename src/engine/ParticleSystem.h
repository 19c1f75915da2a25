#pragma once

#include "engine/Node.h"

namespace engine {

/// Emits at the centre of its box, from the moment it is made.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view effectFile);

    /// Drops the living particles and emits anew.
    void resetSystem();
    /// Emits no more; the living particles play out.
    void stopSystem();
    bool isEmitting() const;
};

} // namespace engine
