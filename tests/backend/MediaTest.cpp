/*
 * Makes sounds and movies with ffmpeg while the tests run, and checks how they are decoded,
 * limited in size and played. The fixture writes each file among the saved ones and returns its
 * path for the decoder, the backend or the mixer. Refusals are told from other failures by the
 * text of the logged error.
 */
#include "engine/backend/Media.h"
#include "engine/backend/MixerAudio.h"
#include "support/GameTest.h"

#include <chrono>
#include <cstdlib>

namespace {

using namespace engine;
using namespace std::chrono_literals;

class Media : public GameTest {
protected:
    // Needs ffmpeg on the path. `source` and `name` stand in single quotes in the command and must
    // hold none themselves. A failure is reported, but the path is returned all the same.
    std::string encode(const std::string& source, const std::string& name, const std::string& options = "") {
        const auto command =
            "ffmpeg -nostdin -v error -f lavfi -i '" + source + "' " + options + " '" + savedPath(name) + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return savedPath(name);
    }
};

TEST_F(Media, SoundsKeepTheirExactLengthSoThatLoopsHaveNoGap) {
    for (const char* name : {"tone.mp3", "tone.m4a"}) {
        // Half a second is 22050 frames of two channels, 44100 samples in all; what the encoders
        // pad must be gone.
        EXPECT_EQ(decodeSound(encode("sine=duration=0.5", name), 44100).size(), 44100U) << name;
    }
    putSavedFile("text.mp3", "no sound");
    EXPECT_TRUE(decodeSound(savedPath("text.mp3"), 44100).empty());
}

TEST_F(Media, ASoundLongerThanAnyOfTheGameIsRefusedWhetherOrNotItSaysSo) {
    constexpr const char* CHEAP = "-ac 1 -ar 8000 -b:a 8k";
    const auto lasting = [](int seconds) { return "sine=duration=" + std::to_string(seconds) + ":sample_rate=8000"; };
    // 250 s are let through and the 400 s below are not, so the limit lies between them.
    EXPECT_EQ(decodeSound(encode(lasting(250), "long.m4a", CHEAP), 44100).size(), 250U * 44100 * 2);
    // Hours in a few megabytes, and an mp3 need not state its length.
    for (const auto& [name, options] :
         {std::pair{"longer.m4a", CHEAP}, {"unstated.mp3", "-ac 1 -ar 8000 -b:a 8k -write_xing 0"}}) {
        // Leaves only this file's error to be counted.
        errors.clear();
        EXPECT_TRUE(decodeSound(encode(lasting(400), name, options), 44100).empty()) << name;
        ASSERT_EQ(errors.size(), 1U) << name;
        EXPECT_NE(errors[0].find("Refused"), std::string::npos) << errors[0];
    }
}

TEST_F(Media, AMovieWithFramesFarLargerThanTheGamesIsRefused) {
    EXPECT_TRUE(backend().openMovie(encode("color=white:size=1400x1400:rate=1:duration=1", "large.mp4")));
    EXPECT_FALSE(backend().openMovie(encode("color=white:size=2100x2100:rate=1:duration=1", "huge.mp4")));
    EXPECT_TRUE(logged("Refused"));
}

TEST_F(Media, AMovieShowsTheFrameOfItsTimeAndSoundsWhileItLives) {
    // At ten frames a second the fade keeps the first ten black, so the picture turns white at
    // about 1 s.
    auto movie = backend().openMovie(encode("color=white:size=34x34:rate=10:duration=2,fade=in:10:1", "movie.mp4"));
    ASSERT_TRUE(movie);
    const auto isWhiteAt = [&](float seconds) {
        const Rect view{0, 0, 4, 4};
        const DrawImage image{.bitmap = movie->frameAt(seconds).bitmap, .target = view};
        // Looks at the blue of one inner pixel; the bound of 200 leaves room for what the
        // compression changes.
        return (backend().render({{image}}, view).data[5] & 0xff) > 200;
    };
    // Both times fall within the first frame, 0 to 0.1 s, so nothing needs to be drawn again.
    EXPECT_EQ(movie->frameAt(0.01f).revision, movie->frameAt(0.09f).revision);
    EXPECT_FALSE(isWhiteAt(0.95f));
    EXPECT_TRUE(isWhiteAt(1.15f));
    // Past the end of its 2 s the movie keeps showing its last frame.
    EXPECT_TRUE(isWhiteAt(5));

    EXPECT_EQ(audio().state(0), Audio::State::Playing);
    movie.reset();
    // Error is also the state of a sound that is over or gone.
    EXPECT_EQ(audio().state(0), Audio::State::Error);
    EXPECT_FALSE(backend().openMovie(savedPath("missing.mp4")));
}

TEST_F(Media, OnTheMixerEffectsEndAndLoopsAndPausedSoundsGoOn) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto mixer = MixerAudio::open();
    ASSERT_TRUE(mixer);
    const auto tone = encode("sine=duration=0.2", "tone.m4a");
    putSavedFile("broken.m4a", "no sound");
    // Polls for up to 20 s, as the sounds play in real time.
    const auto endOf = [&](int id) {
        for (int tries = 0; tries < 2000 && mixer->state(id) != Audio::State::Error; ++tries) {
            std::this_thread::sleep_for(10ms);
            mixer->poll();
        }
        return mixer->state(id);
    };

    const int loop = mixer->play(tone, true, 0.5f);
    const int paused = mixer->play(tone, false, 1);
    mixer->pause(paused);
    // The first play may show the failure only later, in its state. The second is turned down at
    // once and logs nothing more.
    EXPECT_EQ(endOf(mixer->play(savedPath("broken.m4a"), true, 1)), Audio::State::Error);
    EXPECT_EQ(mixer->play(savedPath("broken.m4a"), true, 1), Audio::INVALID_ID);
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_EQ(endOf(mixer->play(tone, false, 1)), Audio::State::Error);
    // As long as the effect that has just ended and begun before it, so it would be over too had
    // it not been paused.
    EXPECT_EQ(mixer->state(paused), Audio::State::Paused);
    mixer->resume(paused);
    EXPECT_EQ(endOf(paused), Audio::State::Error);

    EXPECT_EQ(mixer->state(loop), Audio::State::Playing);
    EXPECT_EQ(mixer->volume(loop), 0.5f);
    mixer->stop(loop);
    EXPECT_EQ(mixer->state(loop), Audio::State::Error);
    EXPECT_EQ(mixer->play(savedPath("missing.mp3"), false, 1), Audio::INVALID_ID);

    // Decoding a first effect does not hold up the frame.
    const auto longEffect = encode("sine=duration=250:sample_rate=8000", "long.m4a", "-ac 1 -ar 8000 -b:a 8k");
    const auto begun = std::chrono::steady_clock::now();
    const int effect = mixer->play(longEffect, false, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 50ms);
    std::this_thread::sleep_for(1s);
    mixer->poll();
    EXPECT_EQ(mixer->state(effect), Audio::State::Playing);
    mixer->stop(effect);
}

} // namespace
