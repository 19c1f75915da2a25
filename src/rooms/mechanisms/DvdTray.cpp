/*
 * Plays the insertion of the DVD as one timeline, which ends by changing the layers of the current
 * scene. The item is used up before anything moves, and the disc fades in while the tray is still
 * out.
 */
#include "rooms/mechanisms/DvdTray.h"

#include "scene/GameScene.h"

using namespace engine;

namespace {
constexpr float SLIDE_TIME = 0.5f;
constexpr float UNTIL_THE_TRAY_GOES_IN = 2;
constexpr float UNTIL_THE_TELEVISION = 1.5f;
} // namespace

void DvdTray::slideTrayOut() {
    play(Block::CutScene, {{node<Node>("action"), act::scaleTo(SLIDE_TIME, 1)}});
}

void DvdTray::insert(std::function<bool(const ObjectLayer*)> isDrawer, std::function<Ref<ObjectLayer>()> television) {
    consume(dvd_);
    const float restingScale = node<Node>("action.rest").scale();
    // Captures no member of the player, since the call takes layers out of the scene.
    const auto giveWay = [isDrawer = std::move(isDrawer), television = std::move(television)] {
        GameScene* scene = GameScene::current();
        if (!scene) {
            return;
        }
        const auto& layers = scene->getObjectLayers();
        // The size is tested first because index 2 needs at least three layers; without a drawer
        // there, no television is created.
        if (layers.size() > 2 && isDrawer(layers[2].get())) {
            scene->removeObjectLayer(2);
            scene->addObjectLayer(television());
        } else {
            scene->removeObjectLayer();
        }
    };
    // The tray starts in at 2 s and rests at 2.5 s; the layers change at 3.5 s.
    Timeline timeline{{0, Sounds::SWITCH1},
                      {node<Node>("action/dvd"), act::fadeIn(1)},
                      {UNTIL_THE_TRAY_GOES_IN, node<Node>("action"), act::scaleTo(SLIDE_TIME, restingScale)},
                      {UNTIL_THE_TRAY_GOES_IN + UNTIL_THE_TELEVISION, giveWay},
                      Step::hold(0, blockTime_)};
    if (cheer_) {
        timeline.add({0, cheer_});
    }
    play(Block::CutScene, timeline);
}
