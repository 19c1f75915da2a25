#include "rooms/views05_08/IceBucket8.h"

using namespace engine;

void IceBucket8::build() {
    // The glue lies under "touch", so it cannot be taken before the ice is lifted out.
    offers(Items::DiningGlue, "item");
    accepts(Items::DiningTongs, "touch", [this] { lift(); });
}

void IceBucket8::loadLayer() {
    showIf("ice", !used(Items::DiningTongs));
    showIf("touch", !used(Items::DiningTongs));
}

void IceBucket8::lift() {
    consume(Items::DiningTongs);
    hide("touch");
    play(Block::CutScene,
         {{0, Sounds::ICETONG}, {node<Node>("action"), glimpse(0)}, {1, node<Node>("ice"), act::fadeOut(1)}});
}
