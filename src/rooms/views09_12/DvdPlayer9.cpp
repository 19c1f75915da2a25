#include "rooms/views09_12/DvdPlayer9.h"

#include "rooms/views09_12/Tv9.h"
#include "rooms/views09_12/TvBoard9_3.h"
#include "scene/GameScene.h"

using namespace engine;

namespace {
constexpr float ZOOM_TIME = 0.5f;
} // namespace

void DvdPlayer9::build() {
    accepts(
        Items::Dvd, "touch", [this] { insert(); }, [this] { return zoomedIn(); });
    onTap("touch", [this] {
        if (!zoomedIn()) {
            zoomIn();
        }
    });
}

bool DvdPlayer9::zoomedIn() const {
    return node("action").scale() == 1;
}

void DvdPlayer9::zoomIn() {
    play(Block::CutScene, {{node<Node>("action"), act::scaleTo(ZOOM_TIME, 1)}});
}

void DvdPlayer9::insert() {
    constexpr float untilTheScreenIsOn = 6;
    consume(Items::Dvd);
    const float restingScale = node<Node>("action.rest").scale();
    play(Block::CutScene,
         {{0, Sounds::SWITCH1},
          {node<Node>("action/dvd"), act::fadeIn(1)},
          {2, node<Node>("action"), act::scaleTo(ZOOM_TIME, restingScale)},
          {2, [this] { close(); }}},
         untilTheScreenIsOn);
}

void DvdPlayer9::close() {
    after(1.5f, [] {
        GameScene* scene = GameScene::current();
        if (!scene) {
            return;
        }
        const auto& layers = scene->getObjectLayers();
        // Opened from the drawer, the player gives way to the television, and the drawer goes with it.
        if (layers.size() > 2 && dynamic_cast<TvBoard9_3*>(layers[2].get())) {
            scene->removeObjectLayer(2);
            scene->addObjectLayer(Tv9::create());
        } else {
            scene->removeObjectLayer();
        }
    });
}
