/*
 * Extends a sequence lock with a running state: solving it starts the water and cuts to the bath
 * while it fills.
 */
#include "rooms/views01_04/WaterHeater3.h"

#include "rooms/views01_04/Onsen4.h"

using namespace engine;

void WaterHeater3::build() {
    SequenceLock::build();
    const bool running = done(conditionType);
    showIf("1", !running);
    showIf("2", !running);
    // Transparent rather than hidden until the lock is solved, so that close can fade it in.
    opaqueIf("obj", running);
}

void WaterHeater3::close() {
    constexpr float untilBathIsFull = 12;
    // Stored before the scene plays, so the condition is already set when Onsen4 is cut in.
    complete(conditionType);
    play(Block::OwnCutScene, {{0, Sounds::WASHING_MACHINE, 0.5f},
                              {node<Node>("obj"), act::fadeIn(1)},
                              {2, [this] { cutIn<Onsen4>(); }},
                              Step::hold(0, untilBathIsFull)});
}
