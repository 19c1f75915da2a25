#include "rooms/views01_04/WaterHeater3.h"

#include "core/GameManager.h"
#include "rooms/views01_04/Onsen4.h"

using namespace engine;

void WaterHeater3::build() {
    SequenceLock::build();
    const bool running = done(conditionType);
    showIf("1", !running);
    showIf("2", !running);
    opaqueIf("obj", running);
}

void WaterHeater3::close() {
    constexpr float untilBathIsFull = 12;
    complete(conditionType);
    touchBlock(untilBathIsFull);
    GameManager::getInstance()->hiddenButtons(untilBathIsFull);
    SoundManager::getInstance()->soundEffect(Sounds::WASHING_MACHINE, 0.5f);
    animate("obj", act::fadeIn(1));
    after(2, [this] { cutIn<Onsen4>(); });
}
