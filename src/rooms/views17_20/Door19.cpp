/*
 * One touch spot both opens the door and walks through it, the choice resting on the opacity of
 * the door's picture.
 */
#include "rooms/views17_20/Door19.h"

#include "core/SceneManager.h"
#include "scene/GameScene.h"

using namespace engine;

namespace {

constexpr Opacity OPAQUE = 255;
constexpr float WALK_FADE = 0.5f;

} // namespace

void Door19::build() {
    onTap("touch", [this] {
        // Anything below 255 counts as shut, so a tap walks through only when the fade has run to
        // its end.
        if (node("obj").opacity() != OPAQUE) {
            play(Block::CutScene, {{0, Sounds::GATE}, {node<Node>("obj"), act::fadeIn(1)}});
        } else {
            walkBack();
        }
    });
}

void Door19::walkBack() {
    SceneManager::getInstance()->fade(
        [] {
            playEffect(Sounds::WALK);
            GameScene* scene = GameScene::current();
            scene->changeRoom(scene->chapterRoom(), ObjectLayer::Direction::Left);
        },
        WALK_FADE);
}
