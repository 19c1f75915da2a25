#pragma once

#include "core/Conditions.h"
#include "core/Singleton.h"
#include "core/Sounds.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// The music of a stage of the story.
struct StageMusic {
    /// A constant of `Sounds` itself, since tracks are told apart by identity.
    const char* track;
    /// None for the first stage.
    std::optional<Conditions> begunBy;
    /// None for the last stage, whose music never ends.
    std::optional<Conditions> endedBy;
};

/// One track of music at a time, and any number of effects.
class SoundManager : public Singleton<SoundManager> {
public:
    using fileName = Sounds;

    static constexpr float BGM_GAME1_VOLUME = 0.5f;
    static constexpr float BGM_CLEAR_VOLUME = 0.7f;
    static constexpr float BGM_MINI_GAME_VOLUME = 0.5f;

    /// The stages' music, in the order of the story. Lasts as long as the process.
    static void setStageMusic(std::vector<StageMusic> stages);

    /// Starts music unless some is playing. Any track but the tutorial's and the clear scene's stands for that of
    /// the current stage.
    void play(const char* name, float volume);
    void pauseMusic();
    /// Resumes the paused track, or starts that of the stage.
    void resumeMusci();
    /// Fades the music out.
    void stopMusic(float seconds = 1);
    /// Restarts music that has failed.
    void checkBGM();

    void soundEffect(const char* name, float volume);
    void soundEffect(const char* name, float volume, float delay);
    // These two reach the last start of the effect.
    void stopEffect(const char* name);
    void setEffectVolume(const char* name, float volume);

    int bgmId = -1;
    bool isFading = false;
    std::map<std::string, int> effectIds;

private:
    class Fade;
};
