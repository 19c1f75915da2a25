#include "app/Chapters.h"
#include "app/Wiring.h"
#include "core/Progress.h"
#include "core/SceneManager.h"
#include "support/GameTest.h"

#include <typeinfo>

namespace {

using namespace engine;

class ChaptersTest : public GameTest {
protected:
    ChaptersTest() { wireGame(); }

    GameScene& play() {
        director().runScene(SceneManager::getInstance()->scene(SceneType::Play));
        wait(0.2f);
        return *GameScene::current();
    }
};

const std::type_info& typeOf(const GameScene::LayerFactory& factory) {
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
        EXPECT_EQ(typeid(bottom), typeOf(chapter.room));
        if (chapter.opening) {
            const auto& top = *scene.getObjectLayers().back();
            EXPECT_EQ(typeid(top), typeOf(chapter.opening->layer));
            complete(chapter.opening->seen);
            EXPECT_EQ(play().getObjectLayers().size(), 1U);
        }
        if (chapter.endedBy) {
            complete(*chapter.endedBy);
        }
    }
}
