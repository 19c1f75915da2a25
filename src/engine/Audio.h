#pragma once

#include <string>

namespace engine {

/// One id for each playing sound. Ids are never reused, and an unknown one is ignored.
class Audio {
public:
    /// Error is also the state of a sound that has ended or could not be played.
    enum class State { Playing, Paused, Error };
    static constexpr int INVALID_ID = -1;

    virtual ~Audio() = default;
    virtual int play(const std::string& path, bool loop, float volume) = 0;
    virtual void pause(int id) = 0;
    virtual void resume(int id) = 0;
    virtual void stop(int id) = 0;
    virtual void setVolume(int id, float volume) = 0;
    virtual float volume(int id) const = 0;
    virtual State state(int id) const = 0;
};

} // namespace engine
