/*
 * Shows the fire and the man once the match is used, restarts a particle burst every three
 * seconds, and lets the binoculars zoom into the sky.
 */
#include "rooms/views01_04/Balcony2.h"

#include "rooms/views01_04/Binoculars2.h"
#include "rooms/views01_04/FireplaceWhite2.h"

using namespace engine;

void Balcony2::build() {
    opens<FireplaceWhite2>("fireplace");
    accepts(Items::Binoculars, "sky", [this] { zoomInto<Binoculars2>(); });
    animate("particle", act::forever({act::call([this] { burst("particle"); }), act::delay(3)}));
}

void Balcony2::loadLayer() {
    showIf("fire", used(Items::Match));
    showIf("man", used(Items::Match));
}
