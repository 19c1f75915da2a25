/*
 * Mends a torn sofa in three passes of the needle, each behind a black cover. sew() raises the
 * shared count and loadLayer() picks the picture from it, so the same method serves both entering
 * the view and changing it in the dark.
 */
#include "rooms/views09_12/SofaBack10.h"

#include "scene/GameScene.h"

using namespace engine;

namespace {
constexpr int PASSES = 3;
}

void SofaBack10::build() {
    accepts(Items::ThreadedNeedle, "touch", [this] { sew(); });
}

void SofaBack10::loadLayer() {
    const bool torn = !used(Items::ThreadedNeedle);
    for (int picture = 1; picture <= PASSES; ++picture) {
        // Count 0 shows picture 1, count 1 picture 2 and count 2 picture 3; at 3 none is left,
        // even before the needle is consumed.
        showIf(std::to_string(picture), torn && count == picture - 1);
    }
    showIf("art", done(Conditions::PanelSolved));
    opaqueIf("ladder", !used(Items::MorningMatch));
    showIf("fire", !used(Items::MorningMatch));
}

// Each pass is sewn in the dark; the last one knocks something loose from inside.
void SofaBack10::sew() {
    ++count;
    const bool last = count == PASSES;
    ImageView& cover = GameScene::current()->whiteImage();
    cover.setColor(BLACK);
    // The cover is dark from second 1 to 4, so the picture changes unseen at 2. It is the scene's
    // shared image, hence the tint back to white at the end.
    Timeline pass{{1, Sounds::WITCH_ACTION},
                  {cover, {act::fadeIn(1), act::delay(3), act::fadeOut(1), act::tintTo(0, WHITE)}},
                  {2, [this] { loadLayer(); }}};
    if (last) {
        pass.add({3, Sounds::FALL});
        pass.add({5.5f, [] {
                      const CsvManager::Batch oneSave;
                      consume(Items::ThreadedNeedle);
                      give(Items::RollerTip);
                  }});
    }
    // The cover needs five seconds; the last pass runs to 5.7 so that the exchange of items at 5.5
    // falls inside the block.
    play(Block::CutScene, pass, last ? 5.7f : 5);
}
