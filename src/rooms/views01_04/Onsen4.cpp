/*
 * Fills the tub and colours its water. The first load after the water heater is unlocked calls
 * fill(); once the water is fully opaque, the bath bomb is accepted, and pour() tints the water
 * and swaps the bomb for a spent one. showWater() is static, so other close-ups can draw the same
 * water.
 */
#include "rooms/views01_04/Onsen4.h"

using namespace engine;

namespace {
constexpr Color HERB_GREEN{154, 255, 154};
}

void Onsen4::showWater(Node& water) {
    water.setOpacity(done(Conditions::BathFilled) ? 255 : 0);
    water.setColor(used(Items::BathBomb) ? HERB_GREEN : WHITE);
}

void Onsen4::build() {
    accepts(
        Items::BathBomb, "touch", [this] { pour(); }, [this] { return node("water").opacity() == 255; });
}

void Onsen4::loadLayer() {
    showWater(node("water"));
    if (done(Conditions::WaterHeaterUnlocked) && !done(Conditions::BathFilled)) {
        fill();
    }
}

void Onsen4::fill() {
    // Set before the delayed steps, so a later load finds the bath filled and does not call fill()
    // again.
    complete(Conditions::BathFilled);
    after(2, [] { playEffect(Sounds::WATER_BATHTAB); });
    after(3, [this] {
        animate("water", act::fadeIn(1));
        close();
    });
}

void Onsen4::pour() {
    play(Block::CutScene, {{0, Sounds::GREATE},
                           {node<Node>("action"), glimpse()},
                           {node<Node>("water"), {act::delay(1), act::tintTo(1, HERB_GREEN)}},
                           {3.8f,
                            [] {
                                const CsvManager::Batch oneSave;
                                consume(Items::BathBomb);
                                give(Items::SpentBathBomb);
                            }},
                           // The game's rule: the bath takes 5 s.
                           Step::hold(0, 5)});
}
