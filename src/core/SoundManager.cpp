/*
 * Runs the music and the effects through engine::audio(), whose ids are kept in bgmId and
 * effectIds. play() lets the stage table replace the requested track, then decides by the state of
 * bgmId whether to resume, start or do nothing. A fade lives in timers on the current layer, and
 * isFading holds off a second one until the first has finished.
 */
#include "core/SoundManager.h"

#include "core/DataManager.h"
#include "core/DownloadManager.h"
#include "core/Progress.h"
#include "core/SceneManager.h"
#include "engine/Director.h"
#include "engine/Log.h"

#include <algorithm>
#include <array>

using engine::audio;
using State = engine::Audio::State;

namespace {

constexpr float STAGE_VOLUME = 0.5f;
constexpr int FADE_STEPS = 10;

int start(const char* name, bool loop, float volume) {
    const std::string path = engine::files().writablePath() + "Sound/" + name;
    const int id = audio().play(path, loop, volume);
    // Silence is to be expected only until the archive is unpacked.
    if (id == engine::Audio::INVALID_ID && DownloadManager::hasSounds() && !engine::Files::exists(path)) {
        engine::logError("missing sound %s", name);
    }
    return id;
}

// Compares pointers, not text, so callers must pass the constant of Sounds itself; another string
// with the same letters may not match.
bool loops(const char* track) {
    static constexpr std::array<const char*, 7> LOOPING{
        Sounds::OPENING,   Sounds::BGM_TITLE, Sounds::BGM_MINI_GAME_1, Sounds::BGM_MINI_GAME_2,
        Sounds::BGM_GAME1, Sounds::BGM_GAME2, Sounds::BGM_GAME3};
    return std::ranges::count(LOOPING, track) > 0;
}

std::vector<StageMusic>& stageMusic() {
    static std::vector<StageMusic> stages;
    return stages;
}

/// The track that is played in place of this one, or null. Music that never ends, the last stage's, wins once its
/// stage has begun; before, that of the first stage whose music has not ended plays.
const char* stageTrackFor(const char* track) {
    if (track == Sounds::BGM_MINI_GAME_1 || track == Sounds::BGM_STAGE_CLEAR) {
        return nullptr;
    }
    // With A ended by x, B begun by x and ended by y, and C begun by y without an end, A plays
    // until x is done, B until y is done, then C. This loop runs first, so C wins once y is done
    // even if x is not.
    for (const StageMusic& stage : stageMusic()) {
        if (!stage.endedBy && (!stage.begunBy || done(*stage.begunBy))) {
            return stage.track;
        }
    }
    for (const StageMusic& stage : stageMusic()) {
        if (stage.endedBy && !done(*stage.endedBy)) {
            return stage.track;
        }
    }
    return nullptr;
}

} // namespace

/// Owned by the timers of its steps, so it also ends when they are dropped with their layer.
class SoundManager::Fade {
public:
    explicit Fade(SoundManager& sound) : sound_(sound), startVolume_(audio().volume(sound.bgmId)) {
        sound_.isFading = true;
    }
    Fade(const Fade&) = delete;
    Fade& operator=(const Fade&) = delete;
    ~Fade() {
        // Dropped before its last step, the fade still stops the music and clears isFading;
        // otherwise later calls of stopMusic() would return at once.
        if (fadeCount_ < FADE_STEPS) {
            finish();
        }
    }

    void step() {
        // The count goes up before it is used: from 0.5 the first step gives 0.5 * 9 / 10 = 0.45,
        // and the tenth gives 0.
        const float volume = startVolume_ * static_cast<float>(FADE_STEPS - ++fadeCount_) / FADE_STEPS;
        audio().setVolume(sound_.bgmId, volume);
        engine::log("vl = %f", volume);
        if (fadeCount_ == FADE_STEPS) {
            finish();
        }
    }

private:
    void finish() {
        audio().stop(sound_.bgmId);
        sound_.bgmId = engine::Audio::INVALID_ID;
        sound_.isFading = false;
    }

    SoundManager& sound_;
    float startVolume_;
    int fadeCount_ = 0;
};

void SoundManager::setStageMusic(std::vector<StageMusic> stages) {
    stageMusic() = std::move(stages);
}

void SoundManager::play(const char* name, float volume) {
    bool loop = loops(name);
    if (const char* stageTrack = stageTrackFor(name)) {
        name = stageTrack;
        volume = STAGE_VOLUME;
        loop = true;
    }
    // The player's setting is a percentage: a stage track at 0.5 with a setting of 80 plays at
    // 0.4. At 0 nothing is started, and a paused track is not resumed either.
    volume *= static_cast<float>(DataManager::getInstance()->getBgmVolume()) / 100;
    if (volume == 0) {
        return;
    }
    const State state = audio().state(bgmId);
    // A paused track goes on whatever name was asked for, at the volume it already has. While one
    // is playing, the request is dropped.
    if (state == State::Paused) {
        audio().resume(bgmId);
    } else if (state != State::Playing) {
        bgmId = start(name, loop, volume);
    }
}

void SoundManager::pauseMusic() {
    audio().pause(bgmId);
}

void SoundManager::resumeMusci() {
    play(Sounds::BGM_GAME1, BGM_GAME1_VOLUME);
}

void SoundManager::stopMusic(float seconds) {
    if (isFading) {
        return;
    }
    // The timers' closures share the fade. Without a layer nothing else holds it, so it dies at
    // the end of this call and the music stops at once.
    const auto fade = std::make_shared<Fade>(*this);
    if (engine::Node* layer = SceneManager::getInstance()->currentLayer) {
        for (int step = 0; step < FADE_STEPS; ++step) {
            // With one second the steps fall at 0, 0.1 and so on to 0.9, so the music is silent a
            // tenth before the full time.
            layer->after(seconds * static_cast<float>(step) / FADE_STEPS, [fade] { fade->step(); });
        }
    }
}

void SoundManager::checkBGM() {
    // The id is checked first so that music ended by a fade, which leaves INVALID_ID, is not
    // started again.
    if (bgmId != engine::Audio::INVALID_ID && audio().state(bgmId) == State::Error) {
        resumeMusci();
    }
}

void SoundManager::soundEffect(const char* name, float volume) {
    // The effects' setting is only a switch here: any value but 0 plays at the full given volume.
    if (DataManager::getInstance()->getSeVolume() != 0) {
        effectIds[name] = start(name, false, volume);
    }
}

void SoundManager::soundEffect(const char* name, float volume, float delay) {
    if (engine::Node* layer = SceneManager::getInstance()->currentLayer) {
        // Only the pointer is captured, so the name must outlive the delay. The setting is read
        // when the delay is over, not now.
        layer->after(delay, [this, name, volume] { soundEffect(name, volume); });
    }
}

void SoundManager::stopEffect(const char* name) {
    // Taking the entry out makes a second stop of the same effect do nothing.
    if (const auto effect = effectIds.extract(name)) {
        audio().stop(effect.mapped());
    }
}

void SoundManager::setEffectVolume(const char* name, float volume) {
    if (const auto effect = effectIds.find(name); effect != effectIds.end()) {
        audio().setVolume(effect->second, volume);
    }
}

void playEffect(const char* name, float volume) {
    SoundManager::getInstance()->soundEffect(name, volume);
}
