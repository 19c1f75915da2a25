#pragma once

#include "engine/InputDispatcher.h"
#include "engine/Scheduler.h"

namespace engine {

class Text;

/// What the engine's own classes share while a director lives. The game has no use for it.
struct Runtime {
    /// Null when no director lives.
    static Runtime* current();

    /// The time of the timer that is being handled, or else of the step.
    double seconds() const { return toSeconds(scheduler.now()); }
    /// Checks the changed texts that are shown; the hidden ones wait.
    void checkTexts();

    Scheduler scheduler;
    InputDispatcher input;
    std::string defaultFontPath;
    /// The entry of a layout's node that places it on this device; none when empty.
    std::string layoutVariant;
    std::vector<std::weak_ptr<Text>> uncheckedTexts;
    /// Particles have their own seeds, so that an effect never changes the game's random numbers.
    std::uint32_t nextParticleSeed = 0;
};

/// Throws an Error when no director lives.
Runtime& runtime();

} // namespace engine
