#pragma once

#include "engine/Audio.h"
#include "engine/Ref.h"
#include "engine/backend/Worker.h"

#include <map>
#include <optional>
#include <set>

namespace engine {

/// The sound device. Sounds are decoded whole, so a loop has no gap, on other threads; a short effect is kept.
class MixerAudio : public Audio {
public:
    /// Null when there is no sound device.
    static std::unique_ptr<MixerAudio> open();

    ~MixerAudio() override;

    int play(const std::string& path, bool loop, float volume) override;
    void pause(int id) override { setPaused(id, true); }
    void resume(int id) override { setPaused(id, false); }
    void stop(int id) override;
    void setVolume(int id, float volume) override;
    float volume(int id) const override;
    State state(int id) const override;

    /// Silences everything without changing any sound's state.
    void setSuspended(bool suspended);
    void poll();

private:
    struct Clip;
    struct Voice {
        float volume = 1;
        bool loop = false;
        bool paused = false;
        /// Both are set once the sound has been decoded.
        Ref<Clip> clip;
        std::optional<int> channel;
    };

    /// Two, so that an effect need not wait for a tune.
    MixerAudio() { decoder_.start(2); }

    void start(int id, const Ref<Clip>& clip);
    void setPaused(int id, bool paused);
    void apply(const Voice& voice) const;
    void forgetEnded();

    int nextId_ = 0;
    bool suspended_ = false;
    std::map<int, Voice> voices_;
    std::map<std::string, Ref<Clip>> effects_;
    std::set<std::string> unreadable_;
    Worker decoder_;
};

} // namespace engine
