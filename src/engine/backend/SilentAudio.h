#pragma once

#include "engine/Audio.h"

#include <vector>

namespace engine {

/// Plays nothing and remembers everything. A sound lasts until it is stopped; a missing file does not start.
class SilentAudio : public Audio {
public:
    struct Sound {
        std::string path;
        bool loop = false;
        float volume = 0;
        State state = State::Playing;
    };

    int play(const std::string& path, bool loop, float volume) override;
    void pause(int id) override { change(id, State::Paused); }
    void resume(int id) override { change(id, State::Playing); }
    void stop(int id) override { change(id, State::Error); }
    void setVolume(int id, float volume) override;
    float volume(int id) const override;
    State state(int id) const override;

    /// Every sound that was started. Its place is its id.
    const std::vector<Sound>& played() const { return sounds_; }

private:
    void change(int id, State state);

    std::vector<Sound> sounds_;
};

} // namespace engine
