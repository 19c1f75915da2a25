#include "rooms/mechanisms/StageExit.h"

#include "core/Progress.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "core/TouchBlock.h"
#include "scene/GameScene.h"
#include "scene/Timeline.h"

using namespace engine;

namespace {
/// The stage goes this long before what comes next is built.
constexpr float PUT_AWAY_BEFORE = 0.2f;
} // namespace

void leaveStage(Conditions left, Node& view, float zoom, Callback beyond, float after) {
    complete(left);
    view.run(act::easeIn(act::scaleTo(4, zoom)));
    SoundManager::getInstance()->stopMusic(5);

    GameScene& scene = *GameScene::current();
    scene.hiddenButtons();
    scene.addChild(TouchBlock::create()).run(act::fadeIn(4));
    // Under the black, the stage goes a moment before the next one is built, so that the two are never held at once.
    scene.after(after - PUT_AWAY_BEFORE, [&scene] { scene.putStageAway(); });
    scene.after(after, [beyond = std::move(beyond)] {
        if (beyond) {
            beyond();
            return;
        }
        verbs::release(Block::Input);
        SceneManager::getInstance()->sceneWithFade(SceneType::Play, 2, BLACK);
    });
}
