/*
 * Takes the knife and shows the cut pieces, which then open a closer look. The used knife alone
 * decides what later visits show.
 */
#include "rooms/views05_08/Counter8_4.h"

#include "rooms/views05_08/NigiriShushi8.h"
#include "scene/GameScene.h"

using namespace engine;

void Counter8_4::build() {
    opens<NigiriShushi8>("nigiri_touch");
    accepts(Items::Knife, "touch", [this] { slice(); });
}

void Counter8_4::loadLayer() {
    showIf("nigiri", used(Items::Knife));
    showIf("nigiri_touch", used(Items::Knife));
    showIf("maguro", used(Items::Knife));
}

// The chef works in the dark; the pieces are there when the light comes back.
void Counter8_4::slice() {
    consume(Items::Knife);
    ImageView& cover = GameScene::current()->whiteImage();
    cover.setColor(BLACK);
    // The cover is black from 1 to 4, so the pictures change unseen at 2. The last tint gives the
    // shared image its white back.
    play(Block::CutScene, {{1, Sounds::WITCH_ACTION},
                           {cover, {act::fadeIn(1), act::delay(3), act::fadeOut(1), act::tintTo(0, WHITE)}},
                           {2, [this] { loadLayer(); }}});
}
