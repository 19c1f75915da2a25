#include "core/Animator.h"
#include "core/Scene.h"
#include "core/SceneManager.h"
#include "frontend/MyScrollView.h"
#include "support/GameTest.h"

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
    view.setZoomScale(4);
    EXPECT_EQ(map->scale(), 1);
    view.minScale(4);
    view.maxScale(4);
    view.setZoomScale(2);
    EXPECT_EQ(map->scale(), 4);

    const Vec2 before = map->position();
    drag({300, 700}, {350, 600});
    EXPECT_EQ(map->position() - before, (Vec2{50, -100}));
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
    EXPECT_GT(shownRevision(), early);
    wait(0.2f);
    EXPECT_FALSE(shownRevision());
    EXPECT_EQ(errors, std::vector<std::string>{});
}

} // namespace
