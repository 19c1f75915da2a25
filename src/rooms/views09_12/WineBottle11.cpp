/*
 * Using the corkscrew on "touch" consumes it and starts a single timed cut scene, which ends by
 * leaving the screen. On a later visit loadLayer draws the bottle from whether the corkscrew has
 * been used.
 */
#include "rooms/views09_12/WineBottle11.h"

#include "scene/GameScene.h"

using namespace engine;

namespace {
constexpr float CORK_OUT = 2;
// Seconds from the start of the scene. The cover is fully black from 4 to 7 and gone at 8, so the
// leave at 5 happens unseen.
constexpr float DARK_AT = 3;
} // namespace

void WineBottle11::build() {
    accepts(Items::MorningCorkscrew, "touch", [this] { uncork(); });
}

void WineBottle11::loadLayer() {
    const bool open = used(Items::MorningCorkscrew);
    opaqueIf("cork", !open);
    showIf("touch", !open);
    showIf("glass", open);
}

// The table under the dark finds the bottle open and the glass full; the dark lifts two seconds after the bottle has
// gone.
void WineBottle11::uncork() {
    consume(Items::MorningCorkscrew);
    ImageView& cover = GameScene::current()->whiteImage();
    // The cover belongs to the scene, not to this screen, so the last step of its sequence tints
    // it white again.
    cover.setColor(BLACK);
    play(Block::OwnCutScene, {{0, Sounds::DHUKUSHI, 0.5f},
                              {node("action"), act::fadeIn(1)},
                              {CORK_OUT,
                               [this] {
                                   hide("action");
                                   hide("cork");
                                   hide("touch");
                                   playEffect(Sounds::CORK);
                               }},
                              {DARK_AT, cover, {act::fadeIn(1), act::delay(3), act::fadeOut(1), act::tintTo(0, WHITE)}},
                              {DARK_AT + 1.5f, Sounds::GLASS_PURING},
                              Step::leave(DARK_AT + 2)});
}
