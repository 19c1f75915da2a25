/*
 * Runs a fireplace whose fire hides an item until a glass of water puts it out, and restarts a
 * drifting boat at each load. The used state of the glass decides whether loadLayer() shows the
 * fire burning; douse() marks the glass as used and plays the change on screen. The binoculars on
 * the sky zoom into their own close-up.
 */
#include "rooms/views09_12/FireplaceWhite10.h"

#include "rooms/views09_12/Binoculars10.h"

using namespace engine;

namespace {
constexpr float BOAT_START_X = 36;
constexpr Vec2 BOAT_DRIFT{-200, 0};
constexpr float BOAT_SECONDS = 60;
} // namespace

void FireplaceWhite10::build() {
    offers(Items::MorningLever, "item");
    accepts(Items::GlassOfWater, "touch", [this] { douse(); });
    accepts(Items::MorningBinoculars, "sky", [this] { zoomInto<Binoculars10>(); });
}

void FireplaceWhite10::loadLayer() {
    // The used glass is the only record that the fire is out, so no separate flag is kept.
    const bool burning = !used(Items::GlassOfWater);
    if (burning) {
        particles("fire").resetSystem();
    } else {
        particles("fire").stopSystem();
    }
    // The fire covers the handle until it is out.
    touchableIf("touch", burning);

    Widget& boat = node("boat");
    // The drift is relative, so a second load without this stop and reset would add a new move to
    // the old one. From x 36 the boat reaches -164 after 60 seconds.
    boat.stopAllActions();
    boat.setX(BOAT_START_X);
    boat.run(act::moveBy(BOAT_SECONDS, BOAT_DRIFT));
}

void FireplaceWhite10::douse() {
    consume(Items::GlassOfWater);
    play(Block::CutScene, {{node<Node>("action"), glimpse()},
                           {1,
                            [this] {
                                particles("fire").stopSystem();
                                // Frees the item under the touch area at once, without waiting for
                                // the next loadLayer().
                                hide("touch");
                            }},
                           {1.5f, Sounds::FUSE}});
}
