/*
 * Trades the gas canister for the extinguisher with the diver, then lets the bath bomb sink in the
 * pool. trade() hands over the item and starts update(), which waits for the item view to close
 * before the diver leaves. The bomb is accepted only once the diver is hidden.
 */
#include "rooms/views13_16/Onsen16.h"

#include "core/GameManager.h"
#include "scene/GameScene.h"

using namespace engine;

namespace {
constexpr Vec2 SINK{0, -220};
}

void Onsen16::build() {
    accepts(Items::GasCanister, "touch", [this] { trade(); });
    // Asks the picture, not the item: the canister already counts as used while the diver is still
    // there.
    accepts(
        Items::EveningBathBomb, "touch", [this] { dropBathBomb(); }, [this] { return !node("diver").isVisible(); });
}

void Onsen16::loadLayer() {
    // If the visit ends between the trade and the dive, the diver is simply gone at the next load.
    showIf("diver", !used(Items::GasCanister));
}

void Onsen16::trade() {
    play(Block::CutScene, {{node<Node>("bonbe"), act::fadeIn(1)},
                           {2,
                            [this] {
                                const CsvManager::Batch oneSave;
                                consume(Items::GasCanister);
                                give(Items::Extinguisher);
                                scheduleUpdate();
                            }},
                           // The game's rule: the canister's swap takes 2.2 s.
                           Step::hold(0, 2.2f)});
}

void Onsen16::update(float /*seconds*/) {
    // Checked on each update, so that the dive does not play behind the item view.
    if (GameManager::getInstance()->isItemViewLayer()) {
        return;
    }
    // Without this, the next update would start the dive again.
    unscheduleUpdate();
    play(Block::OwnCutScene, {Step::curtain(0.5f, [this] {
             hide("diver");
             hide("bonbe");
             playEffect(Sounds::DIVING_WATER);
         })});
}

// The bomb fades as it reaches the bottom, and the collectible comes up in its place.
void Onsen16::dropBathBomb() {
    Node& bomb = node<Node>("bathbomb");
    // The bomb's moves take 1 + 1 + 1 = 3 s, so the 0.2 s fade from 2.8 s ends just as it stops.
    play(Block::CutScene, {{bomb, {act::fadeIn(1), act::delay(1), act::moveBy(1, SINK)}},
                           {3, Sounds::DIVING},
                           {2.8f, bomb, act::fadeOut(0.2f)},
                           {4,
                            [] {
                                const CsvManager::Batch oneSave;
                                consume(Items::EveningBathBomb);
                                if (GameScene* scene = GameScene::current()) {
                                    scene->getBonusListLayer().addGinger(Items::Bonus6);
                                }
                                playEffect(Sounds::DIVING_WATER);
                            }},
                           // The game's rule: 6 s, while the collectible comes up.
                           Step::hold(0, 6)});
}
