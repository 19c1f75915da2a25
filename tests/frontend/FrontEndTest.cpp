/*
 * Plays the front end through pointer input and the director's drawn frames, and checks the movie
 * files themselves. Each test starts with an empty Play scene already running, because the
 * fixture's constructor registers it, runs it and takes one step. The movie tests must call
 * unpackArchives() first, since the ending cannot be shown until then. What is on the screen is
 * read from the frame's draw commands and not from the state of the player.
 */
#include "core/Animator.h"
#include "core/Scene.h"
#include "core/SceneManager.h"
#include "engine/MyScrollView.h"
#include "engine/backend/Media.h"
#include "support/GameTest.h"

#include <cmath>

namespace {

using namespace engine;

class FrontEnd : public GameTest {
protected:
    FrontEnd() {
        SceneManager::registerScene(SceneType::Play, [] { return make<Ombrik::Scene>(); });
        director().runScene(SceneManager::getInstance()->scene(SceneType::Play));
        director().step();
    }

    void drag(Vec2 from, Vec2 to) {
        director().pointerDown(from);
        director().step();
        director().pointerMove(to);
        // The finger comes to rest, so nothing glides on.
        wait(1);
        director().pointerUp(to);
        wait(1);
    }

    /// Of the one picture on the screen.
    static std::optional<int> shownRevision() {
        // Gives the first image command's revision, or nothing when the frame draws no image,
        // which is how a test sees that a movie has gone.
        for (const DrawCommand& command : director().frame()) {
            if (const auto* image = std::get_if<DrawImage>(&command.shape)) {
                return image->revision;
            }
        }
        return {};
    }
};

TEST_F(FrontEnd, AScrollViewZoomsWithinItsLimitsAndPansToTheEdgesOfItsContent) {
    const auto map = make<ImageView>();
    map->setSize({640, 1385});
    map->setPosition({220, 392.5f});
    MyScrollView& view = director().runningScene()->addChild(MyScrollView::create({640, 1385}, map));
    // With no limits set yet the zoom stays at 1. Once both limits are 4, even a request for 2
    // ends at 4.
    view.setZoomScale(4);
    EXPECT_EQ(map->scale(), 1);
    view.minScale(4);
    view.maxScale(4);
    view.setZoomScale(2);
    EXPECT_EQ(map->scale(), 4);

    const Vec2 before = map->position();
    drag({300, 700}, {350, 600});
    EXPECT_EQ(map->position() - before, (Vec2{50, -100}));
    // Asks for far more than the content can give, so the map stops with its corner on the scene's
    // origin and no gap opens beside it.
    drag({300, 700}, {9000, 9000});
    EXPECT_EQ(map->boundsIn(*director().runningScene()).origin(), Vec2{});
}

TEST_F(FrontEnd, TheEndingPlaysOnceItsArchiveIsUnpacked) {
    Animator& animator = *Animator::getInstance();
    EXPECT_FALSE(animator.canShow(Animator::ENDING_MOVIE));
    unpackArchives();
    ASSERT_TRUE(animator.canShow(Animator::ENDING_MOVIE));

    animator.showMovie(Animator::ENDING_MOVIE, 18);
    wait(1);
    const std::optional<int> early = shownRevision();
    ASSERT_TRUE(early);
    wait(16.9f);
    // An empty optional compares less than any value, so this also fails if the picture is gone.
    // It is taken at 17.9 s, and the next look at 18.1 s, either side of the 18 s asked for.
    EXPECT_GT(shownRevision(), early);
    wait(0.2f);
    EXPECT_FALSE(shownRevision());
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(FrontEnd, TheMoviesLastAsLongAsTheirScenesWaitAndMoveToMusicThroughout) {
    constexpr int RATE = 44100;
    unpackArchives();
    const struct {
        std::string path;
        int seconds;
    } movies[] = {{files().find(Animator::TITLE_MOVIE).value_or(""), 30},
                  {files().writablePath() + Animator::ENDING_MOVIE, 18}};
    for (const auto& [path, seconds] : movies) {
        const std::vector<std::int16_t> samples = decodeSound(path, RATE);
        // Samples are interleaved for two channels, so a second takes 2 * RATE of them. The loop
        // below relies on this length for its indices, hence an assertion that ends the test.
        ASSERT_NEAR(static_cast<double>(samples.size()) / (2 * RATE), seconds, 0.05) << path;
        // Every second but the last, which may fade, has to be heard.
        for (int second = 0; second + 1 < seconds; ++second) {
            double sum = 0;
            for (int i = 2 * RATE * second; i < 2 * RATE * (second + 1); ++i) {
                sum += static_cast<double>(samples[i]) * samples[i];
            }
            // Mean square against full scale, in decibels. The limit of -45 means a root mean
            // square of about 184 out of 32768; a silent second gives minus infinity and fails.
            EXPECT_GT(10 * std::log10(sum / (2 * RATE) / (32768.0 * 32768.0)), -45) << path << " at " << second << " s";
        }

        // Not a slide show: the picture changes within half a second, in each third.
        const auto movie = backend().openMovie(path);
        ASSERT_TRUE(movie);
        const Rect view{0, 0, 64, 138};
        const auto pictureAt = [&](float time) {
            // Rendering to a small view compares the pixels themselves, so a new revision of an
            // unchanged picture would not pass for movement.
            const Movie::Frame frame = movie->frameAt(time);
            const DrawImage image{.bitmap = frame.bitmap, .target = view, .revision = frame.revision};
            return backend().render({{image}}, view).data;
        };
        for (const int third : {0, 1, 2}) {
            // The middle of each third: 3, 9 and 15 s for the 18 s movie, 5, 15 and 25 s for the
            // other.
            const float time = (0.5f + static_cast<float>(third)) * static_cast<float>(seconds) / 3;
            const auto before = pictureAt(time);
            EXPECT_NE(before, pictureAt(time + 0.5f)) << path << " at " << time << " s";
        }
    }
}

} // namespace
