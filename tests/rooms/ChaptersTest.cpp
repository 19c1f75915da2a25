/*
 * Plays the game scene under different progress flags and checks what those flags choose: the sky,
 * the rooms and the opening of a chapter, and the music of a stage. One test walks through the
 * chapters in order, completing the flags that lead from each to the next. The other goes through
 * a table of flag sets and compares the last file that the audio backend played.
 */
#include "app/Chapters.h"
#include "app/Wiring.h"
#include "core/Progress.h"
#include "core/ProgressManager.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "support/GameTest.h"

#include <typeinfo>

namespace {

using namespace engine;

class ChaptersTest : public GameTest {
protected:
    ChaptersTest() { wireGame(); }

    GameScene& play() {
        // Runs a new Play scene on each call, so flags completed since the last call show in the
        // scene that is returned.
        director().runScene(SceneManager::getInstance()->scene(SceneType::Play));
        wait(0.2f);
        return *GameScene::current();
    }
};

const std::type_info& typeOf(const GameScene::LayerFactory& factory) {
    // The layer is held while typeid looks at it, since the type asked for is that of the object
    // behind the reference. The type_info itself outlives the layer, so returning a reference to
    // it is sound.
    const Ref<ObjectLayer> layer = factory();
    return typeid(*layer);
}

} // namespace

// A chapter begins when the one before it ends, and shows its opening until that has been seen.
TEST_F(ChaptersTest, EachChapterShowsItsSkyItsRoomAndOnceItsOpening) {
    const std::vector<GameScene::Chapter> all = chapters();
    ASSERT_EQ(all.size(), 4U);
    complete(Conditions::TutorialDone);
    for (const GameScene::Chapter& chapter : all) {
        SCOPED_TRACE(chapter.sky);
        const GameScene& scene = play();
        EXPECT_EQ(scene.children().front()->child<ImageView>("backGround").textureName(), chapter.sky);
        ASSERT_FALSE(scene.getObjectLayers().empty());
        const auto& bottom = *scene.getObjectLayers().front();
        EXPECT_EQ(typeid(bottom), typeOf(chapter.rooms.front()));
        if (chapter.opening) {
            // The opening lies last in the list, above the room. Once its flag is complete, a
            // second play() must show the room alone, hence the size of 1.
            const auto& top = *scene.getObjectLayers().back();
            EXPECT_EQ(typeid(top), typeOf(chapter.opening->layer));
            complete(chapter.opening->seen);
            EXPECT_EQ(play().getObjectLayers().size(), 1U);
        }
        // Completing this flag is what makes the next turn of the loop meet the next chapter; a
        // chapter without one leaves the flags as they are.
        if (chapter.endedBy) {
            complete(*chapter.endedBy);
        }
    }
}

// A stage's music lasts until the stage is left, but the evening's wins once the game is cleared, and the third
// stage is silent between its leaving and the clear. A track that is asked for stands for the stage's.
TEST_F(ChaptersTest, TheStageThatTheFlagsTellChoosesTheMusic) {
    using enum Conditions;
    struct Case {
        std::vector<Conditions> done;
        const char* track;
    };
    // The stages count in order: Stage2Left without Stage1Left still gives the first stage's
    // track, and Stage3Left without Stage2Left the second's. GameCleared outweighs them, even
    // alone.
    const std::vector<Case> cases{
        {{}, Sounds::BGM_GAME1},
        {{Stage1Left}, Sounds::BGM_GAME2},
        {{Stage1Left, Stage2Left}, Sounds::BGM_GAME3},
        {{Stage1Left, Stage2Left, Stage3Left}, Sounds::BGM_TITLE},
        {{Stage1Left, Stage2Left, GameCleared}, Sounds::BGM_GAME4},
        {{GameCleared}, Sounds::BGM_GAME4},
        {{Stage2Left}, Sounds::BGM_GAME1},
        {{Stage1Left, Stage3Left}, Sounds::BGM_GAME2},
    };
    for (const char* track :
         {Sounds::BGM_TITLE, Sounds::BGM_GAME1, Sounds::BGM_GAME2, Sounds::BGM_GAME3, Sounds::BGM_GAME4}) {
        putSavedFile(std::string("Sound/") + track, "sound");
    }
    SoundManager& sound = *SoundManager::getInstance();
    for (const Case& state : cases) {
        // The cases share one progress, so flags of the case before must go first, or {Stage2Left}
        // would be tested with GameCleared still set.
        for (const Conditions flag : {Stage1Left, Stage2Left, Stage3Left, GameCleared}) {
            ProgressManager::getInstance()->getCondition(flag).reset();
        }
        for (const Conditions flag : state.done) {
            complete(flag);
        }
        SCOPED_TRACE(state.track);
        // Stops the track of the case before, so that play starts from silence even where two
        // neighbouring cases expect the same one, as both with BGM_GAME4 do.
        audio().stop(sound.bgmId);
        sound.play(Sounds::BGM_TITLE, 1);
        ASSERT_FALSE(backend().audio().played().empty());
        EXPECT_EQ(backend().audio().played().back().path, savedPath(std::string("Sound/") + state.track));
    }
}
