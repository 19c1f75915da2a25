/*
 * Plays sounds through SDL's mixer, one channel to a voice. play gives out an id at once and
 * starts a kept effect directly; other sounds are decoded by a worker before they reach start,
 * which finds a channel. A voice stays in voices_ until stop, or until forgetEnded finds its
 * channel done, so poll has to be called regularly. The maps have no lock: only Clip::decode may
 * run off the thread that uses them.
 */
#include "engine/backend/MixerAudio.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/backend/Media.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr int VOICES = 32;
/// Longer effects are rare, and not worth their memory.
constexpr std::size_t LONGEST_KEPT = std::size_t{2} * SAMPLE_RATE * 2;

/// The system's sound library prints a page of complaints when it finds no device.
class MutedStderr {
public:
    MutedStderr() {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
    ~MutedStderr() {
        ::dup2(original_, STDERR_FILENO);
        ::close(original_);
    }

private:
    // Initialised before the constructor's body runs, so it keeps the real stderr for the
    // destructor to put back.
    int original_ = ::dup(STDERR_FILENO);
};

bool openDevice() {
    // Lives until both calls are done; open logs its error after that, when stderr is back.
    const MutedStderr muted;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0;
}

} // namespace

struct MixerAudio::Clip {
    std::string path;
    std::vector<std::int16_t> samples;
    // Points into samples, so these must stay as they are while a channel plays.
    Mix_Chunk chunk{};

    explicit Clip(std::string file) : path(std::move(file)) {}

    void decode() {
        samples = decodeSound(path, SAMPLE_RATE);
        chunk = {.abuf = reinterpret_cast<Uint8*>(samples.data()),
                 .alen = static_cast<Uint32>(samples.size() * sizeof(std::int16_t)),
                 .volume = MIX_MAX_VOLUME};
    }
};

std::unique_ptr<MixerAudio> MixerAudio::open() {
    if (!openDevice()) {
        log("Playing without sound: %s", SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(VOICES);
    return std::unique_ptr<MixerAudio>(new MixerAudio);
}

// The device closes before the members go, since the mixer reads samples that the voices' clips
// own.
MixerAudio::~MixerAudio() {
    Mix_CloseAudio();
}

int MixerAudio::play(const std::string& path, bool loop, float volume) {
    if (!Files::exists(path)) {
        log("No sound at %s", path.c_str());
        return INVALID_ID;
    }
    // The game restarts music that has failed, ten times a second, unless it is refused outright.
    if (unreadable_.contains(path)) {
        return INVALID_ID;
    }
    const int id = nextId_++;
    // Has no channel until it starts, but stop, setPaused and setVolume already work on it.
    voices_[id] = {.volume = volume, .loop = loop};
    if (const auto kept = effects_.find(path); !loop && kept != effects_.end()) {
        start(id, kept->second);
        return id;
    }
    // Even a short file may hold a long sound, which would hold up the frame.
    const auto clip = std::make_shared<Clip>(path);
    // The worker's part touches nothing but the clip; voices_ and effects_ are left to the second
    // function.
    decoder_.add([clip](const auto&) { clip->decode(); },
                 [this, id, clip, loop] {
                     if (!loop && clip->samples.size() <= LONGEST_KEPT) {
                         effects_.try_emplace(clip->path, clip);
                     }
                     start(id, clip);
                 });
    return id;
}

void MixerAudio::start(int id, const Ref<Clip>& clip) {
    // insert succeeds only for the first failure of a path, so the error is logged once.
    if (clip->samples.empty() && unreadable_.insert(clip->path).second) {
        logError("No sound in %s", clip->path.c_str());
    }
    // Before the search, so that ended sounds give up their channels.
    forgetEnded();
    const auto entry = voices_.find(id);
    // Stopped while it was being decoded.
    if (entry == voices_.end()) {
        return;
    }
    // Not the mixer's choice: a channel may fall free at any moment, and is its voice's until that is forgotten.
    int channel = 0;
    // Takes the lowest number that no voice holds: with 0, 1 and 3 held, 2.
    while (std::ranges::any_of(voices_, [&](const auto& other) { return other.second.channel == channel; })) {
        ++channel;
    }
    // When all channels are held, the new sound is dropped rather than an older one cut off.
    if (channel == VOICES || clip->samples.empty()) {
        voices_.erase(entry);
        return;
    }
    auto& voice = entry->second;
    voice.clip = clip;
    voice.channel = channel;
    // Silent until apply has set volume and pause, as the mixer runs on its own thread and may
    // play at once.
    Mix_Volume(channel, 0);
    Mix_PlayChannel(channel, &clip->chunk, voice.loop ? -1 : 0);
    apply(voice);
}

void MixerAudio::apply(const Voice& voice) const {
    // Not started yet: the settings wait in the voice until start applies them.
    if (!voice.channel) {
        return;
    }
    Mix_Volume(*voice.channel, static_cast<int>(std::lround(std::clamp(voice.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (voice.paused || suspended_) {
        Mix_Pause(*voice.channel);
    } else {
        Mix_Resume(*voice.channel);
    }
}

void MixerAudio::setPaused(int id, bool paused) {
    if (const auto entry = voices_.find(id); entry != voices_.end()) {
        entry->second.paused = paused;
        apply(entry->second);
    }
}

void MixerAudio::stop(int id) {
    // The extracted entry keeps the clip alive until the channel has been halted.
    if (const auto entry = voices_.extract(id); entry && entry.mapped().channel) {
        Mix_HaltChannel(*entry.mapped().channel);
    }
}

void MixerAudio::setVolume(int id, float volume) {
    if (const auto entry = voices_.find(id); entry != voices_.end()) {
        entry->second.volume = volume;
        apply(entry->second);
    }
}

float MixerAudio::volume(int id) const {
    const auto entry = voices_.find(id);
    return entry == voices_.end() ? 0 : entry->second.volume;
}

Audio::State MixerAudio::state(int id) const {
    const auto entry = voices_.find(id);
    // Ended, stopped and failed sounds look alike here.
    if (entry == voices_.end()) {
        return State::Error;
    }
    return entry->second.paused ? State::Paused : State::Playing;
}

void MixerAudio::setSuspended(bool suspended) {
    suspended_ = suspended;
    for (const auto& [id, voice] : voices_) {
        apply(voice);
    }
}

void MixerAudio::poll() {
    decoder_.poll();
    forgetEnded();
}

void MixerAudio::forgetEnded() {
    std::erase_if(voices_, [](const auto& entry) {
        const auto& channel = entry.second.channel;
        // Mix_Playing also counts a paused channel, so a paused sound is not forgotten.
        if (!channel || Mix_Playing(*channel) != 0) {
            return false;
        }
        // Waits for the mixer, which may still be reading the last samples.
        Mix_HaltChannel(*channel);
        return true;
    });
}

} // namespace engine
