/*
 * Each sound is an entry in a list that never shrinks, so an id is an index that stays good. All
 * access by id goes through state(), whose range check answers Error for an unknown one.
 */
#include "engine/backend/SilentAudio.h"

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

int SilentAudio::play(const std::string& path, bool loop, float volume) {
    if (!Files::exists(path)) {
        log("No sound at %s", path.c_str());
        return INVALID_ID;
    }
    sounds_.push_back({path, loop, volume});
    return static_cast<int>(sounds_.size()) - 1;
}

void SilentAudio::setVolume(int id, float volume) {
    if (state(id) != State::Error) {
        sounds_[id].volume = volume;
    }
}

float SilentAudio::volume(int id) const {
    return state(id) != State::Error ? sounds_[id].volume : 0;
}

Audio::State SilentAudio::state(int id) const {
    return id >= 0 && id < std::ssize(sounds_) ? sounds_[id].state : State::Error;
}

// Error also marks a stopped sound, so a later pause or resume cannot bring it back.
void SilentAudio::change(int id, State state) {
    if (this->state(id) != State::Error) {
        sounds_[id].state = state;
    }
}

} // namespace engine
