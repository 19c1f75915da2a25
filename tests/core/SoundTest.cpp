#include "FakeScenes.h"
#include "core/DataManager.h"
#include "core/Progress.h"
#include "core/SoundManager.h"

using State = engine::Audio::State;

namespace {

class Sound : public SceneTest {
protected:
    Sound() {
        // A track plays from its first condition until its second, and an empty one leaves that
        // end open.
        SoundManager::setStageMusic({
            {Sounds::BGM_GAME1, {}, Conditions::Stage1Left},
            {Sounds::BGM_GAME2, Conditions::Stage1Left, Conditions::Stage2Left},
            {Sounds::BGM_GAME4, Conditions::Stage2Left, {}},
        });
        for (const std::string name : {Sounds::BGM_GAME1, Sounds::BGM_GAME2, Sounds::BGM_GAME3, Sounds::BGM_GAME4,
                                       Sounds::BGM_STAGE_CLEAR, Sounds::BGM_MINI_GAME_1, Sounds::BELL}) {
            putSavedFile("Sound/" + name, "sound");
        }
        enterPlay();
    }

    static SoundManager& sound() { return *SoundManager::getInstance(); }
    const std::vector<engine::SilentAudio::Sound>& played() { return backend().audio().played(); }

    void expectToStart(const char* asked, const std::string& track, bool loop, float volume) {
        SCOPED_TRACE(track);
        // A running track would be kept, so it is stopped first to make play() start a new one.
        engine::audio().stop(sound().bgmId);
        sound().play(asked, 0.7f);
        ASSERT_EQ(engine::audio().state(sound().bgmId), State::Playing);
        EXPECT_EQ(played().back().path, savedPath("Sound/" + track));
        EXPECT_EQ(played().back().loop, loop);
        EXPECT_FLOAT_EQ(played().back().volume, volume);
    }
};

} // namespace

TEST_F(Sound, TheStageChoosesTheTrackButForTwo) {
    // A stage track replaces the one asked for and plays at 0.5, not at the 0.7 passed in.
    expectToStart(Sounds::BGM_TITLE, "1-1.mp3", true, 0.5f);
    complete(Conditions::Stage1Left);
    expectToStart(Sounds::BGM_GAME1, "1-2.mp3", true, 0.5f);
    complete(Conditions::Stage2Left);
    expectToStart(Sounds::BGM_GAME1, "2-1.mp3", true, 0.5f);
    expectToStart(Sounds::BGM_STAGE_CLEAR, "stageclear.mp3", false, 0.7f);
    DataManager::getInstance()->saveBgmVolume(50);
    // The passed volume is scaled by the setting: 0.7 at 50 percent is 0.35.
    expectToStart(Sounds::BGM_MINI_GAME_1, "bgm_game1.mp3", true, 0.35f);
}

TEST_F(Sound, ATrackIsKeptResumedAndRestartedAfterAnError) {
    sound().checkBGM();
    EXPECT_TRUE(played().empty());
    sound().resumeMusci();
    sound().play(Sounds::BGM_STAGE_CLEAR, 1);
    sound().pauseMusic();
    sound().play(Sounds::BGM_STAGE_CLEAR, 1);
    // Asking for another track while one is playing, or after a pause, goes on with the first, so
    // one start is recorded.
    ASSERT_EQ(played().size(), 1);
    EXPECT_EQ(played()[0].state, State::Playing);

    engine::audio().stop(sound().bgmId);
    sound().checkBGM();
    EXPECT_EQ(played().size(), 2);
}

TEST_F(Sound, TheSettingsSilenceMusicAndEffects) {
    DataManager::getInstance()->saveBgmVolume(0);
    DataManager::getInstance()->saveSeVolume(0);
    sound().resumeMusci();
    playEffect(Sounds::BELL);
    EXPECT_TRUE(played().empty());
}

TEST_F(Sound, AFadeTakesTenStepsEveryTime) {
    for (int round = 0; round < 2; ++round) {
        sound().resumeMusci();
        sound().stopMusic(2);
        // Ignored, as a fade is already running. If it counted, the volumes below would fall much
        // faster.
        sound().stopMusic(0.1f);
        wait(0.1f);
        // Ten steps over 2 seconds are 0.2 apart, each taking 0.05 off 0.5. The first comes at
        // once, so the checks fall between steps, and the tenth ends the track.
        for (int step = 1; step <= 9; ++step) {
            EXPECT_NEAR(engine::audio().volume(sound().bgmId), 0.5 - 0.05 * step, 1e-6);
            wait(0.2f);
        }
        EXPECT_EQ(played().back().state, State::Error);
        EXPECT_EQ(sound().bgmId, -1);
    }
}

TEST_F(Sound, AFadeThatLosesItsLayerEndsAtOnce) {
    sound().resumeMusci();
    sound().stopMusic(30);
    scenes().sceneWithFade(SceneType::Title);
    wait(2.1f);
    // The scene change ended the music long before the 30 seconds were over.
    EXPECT_EQ(played().back().state, State::Error);
    EXPECT_FALSE(sound().isFading);
}

TEST_F(Sound, OnlyTheLastStartOfAnEffectIsReached) {
    playEffect(Sounds::BELL);
    sound().soundEffect(Sounds::BELL, 1, 0.5f);
    EXPECT_EQ(played().size(), 1);
    wait(0.6f);
    sound().setEffectVolume(Sounds::BELL, 0.25f);
    sound().stopEffect(Sounds::BELL);
    // The second call must not fall back to the first start, which goes on playing.
    sound().stopEffect(Sounds::BELL);
    ASSERT_EQ(played().size(), 2);
    EXPECT_EQ(played()[0].state, State::Playing);
    EXPECT_EQ(played()[1].state, State::Error);
    EXPECT_EQ(played()[1].volume, 0.25f);
}

TEST_F(Sound, AMissingSoundIsAnErrorOnceTheArchiveHasArrived) {
    playEffect(Sounds::BONFIRE);
    EXPECT_TRUE(errors.empty());
    // This file marks the archive as arrived. Before that a missing sound is passed over in
    // silence.
    putSavedFile("Sound/knife-throw1.mp3", "marker");
    playEffect(Sounds::BONFIRE);
    EXPECT_EQ(errors, std::vector<std::string>{"missing sound bonfire.mp3"});
}
