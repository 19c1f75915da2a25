#include "rooms/views13_16/IceBucket13.h"

using namespace engine;

// The ice's spot "touch" lies over the lever until the tongs have taken the ice.
void IceBucket13::build() {
    offers(Items::EveningLever, "item");
    accepts(Items::EveningTongs, "touch", [this] { takeIce(); });
}

void IceBucket13::loadLayer() {
    const bool iced = !used(Items::EveningTongs);
    opaqueIf("ice", iced);
    showIf("touch", iced);
}

void IceBucket13::takeIce() {
    consume(Items::EveningTongs);
    hide("touch");
    play(Block::CutScene, {{0, Sounds::ICETONG},
                           {node<Node>("action"), glimpse()},
                           {node<Node>("ice"), {act::delay(2), act::fadeOut(1)}}});
}
