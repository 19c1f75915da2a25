#include "rooms/views17_20/TableKnife17.h"

#include "scene/GameScene.h"

using namespace engine;

namespace {
constexpr float BITE = 0.25f;
} // namespace

void TableKnife17::build() {
    accepts(Items::EveningKnife, "touch", [this] { eat(); });
}

void TableKnife17::loadLayer() {
    opaqueIf("obj", used(Items::EveningKnife));
}

// The steak is eaten in the dark, and the chef sees the bare plate when the light comes back.
void TableKnife17::eat() {
    consume(Items::EveningKnife);
    play(Block::CutScene, {{0, Sounds::FORK}, {node<Node>("obj"), act::fadeIn(1)}, Step::curtain(1, [this] {
                               playEffect(Sounds::EAT);
                               GameScene::current()->after(BITE, [] { playEffect(Sounds::EAT); });
                               GameScene::current()->after(2 * BITE, [] { playEffect(Sounds::EAT); });
                               leave();
                           })});
}
