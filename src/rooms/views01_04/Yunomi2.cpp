/*
 * Takes the cups from broken to mended to filled. Glue, shards and teapot are accepted on one
 * touch area, and each has its own cut-scene. What a scene fades in, loadLayer later sets from the
 * used items, so a return to the cups shows the same result.
 */
#include "rooms/views01_04/Yunomi2.h"

using namespace engine;

namespace {
constexpr int CUP_COUNT = 4;
}

void Yunomi2::build() {
    accepts(Items::Glue, "touch", [this] { glue(); });
    accepts(Items::CupShards, "touch", [this] { fitShards(); });
    // Tea needs the kettle used and the broken cup mended, so the teapot cannot come before the
    // shards.
    accepts(
        Items::Teapot, "touch", [this] { serveTea(); }, [] { return used(Items::Kettle) && used(Items::CupShards); });
}

void Yunomi2::loadLayer() {
    showIf("glass", !used(Items::Hammer));
    showIf("shards", used(Items::Hammer));
    // Set by opacity, as are the mended cup, the tea and the digits, because the cut-scenes fade
    // them in.
    opaqueIf("bond", used(Items::Glue));
    opaqueIf("broken", used(Items::CupShards));
    const bool served = used(Items::Teapot);
    for (int cup = 1; cup <= CUP_COUNT; ++cup) {
        opaqueIf(numbered("tea_", cup), served);
        opaqueIf(numbered("obj_", cup), served);
        if (!served) {
            // Keeps the cups from giving off particles before the tea; pour starts each system
            // again with resetSystem.
            particles(numbered("particle_", cup)).stopSystem();
        }
    }
}

void Yunomi2::glue() {
    consume(Items::Glue);
    play(Block::CutScene, {{0, Sounds::INK}, {node<Node>("bond"), act::fadeIn(1)}});
}

void Yunomi2::fitShards() {
    // Without glue the shards are not consumed, so the player can try again later.
    if (used(Items::Glue)) {
        consume(Items::CupShards);
        play(Block::CutScene, {{node<Node>("broken"), act::fadeIn(1)}});
    } else {
        // The shards appear, tilt by 10 degrees and fade out. The last turn back to 0 takes no
        // time and happens unseen, so the next attempt starts upright.
        play(Block::CutScene,
             {{node<Node>("broken"),
               {act::fadeIn(0.5f), act::delay(0.5f), act::rotateTo(1, -10), act::fadeOut(0.5f), act::rotateTo(0, 0)}}});
    }
}

void Yunomi2::serveTea() {
    consume(Items::Teapot);
    // The pot's whole round is built as one sequence: 2 s to appear and wait, then 1.5 s for each
    // cup, then 1 s to fade. It pours at 2.5, 4, 5.5 and 7 s and is gone at 9 s.
    std::vector<Action> round{act::fadeIn(1), act::delay(1)};
    for (int cup = 1; cup <= CUP_COUNT; ++cup) {
        // Each cup's particle node marks where the pot has to stop for it.
        round.push_back({act::moveTo(0.5f, particles(numbered("particle_", cup)).position()),
                         act::call([this, cup] { pour(cup); }), act::delay(1)});
    }
    round.push_back(act::fadeOut(1));
    play(Block::CutScene, {{node<Node>("action"), act::sequence(round)}});
    SoundManager::getInstance()->soundEffect(Sounds::TEA_SHORT, 1, 3.5f);
}

void Yunomi2::pour(int cup) {
    // The stream lasts 0.1 + 0.7 + 0.2 = 1 s, just the wait after each pour in serveTea, so it has
    // run dry before the pot moves on.
    animate("action/stream", {act::fadeIn(0.1f), act::delay(0.7f), act::fadeOut(0.2f)});
    particles(numbered("particle_", cup)).resetSystem();
    animate(numbered("tea_", cup), act::fadeIn(0.5f));
    // Waits for the tea's half second, so the digit comes out of a cup already full.
    animate(numbered("obj_", cup), {act::delay(0.5f), act::fadeIn(0.5f)});
}
