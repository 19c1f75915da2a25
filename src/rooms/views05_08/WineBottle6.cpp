#include "rooms/views05_08/WineBottle6.h"

using namespace engine;

void WineBottle6::build() {
    accepts(
        Items::Corkscrew, "touch", [this] { uncork(); }, [] { return !done(Conditions::WineOpened); });
}

void WineBottle6::uncork() {
    // Each bottle stores its own opening before it asks after the other's.
    complete(Conditions::WineOpened);
    if (done(Conditions::SakeOpened)) {
        consume(Items::Corkscrew);
    }
    play(Block::CutScene,
         {{0, Sounds::DHUKUSHI, 0.5f},
          {node<Node>("action"), {act::fadeIn(1), act::delay(1)}},
          {2,
           [this] {
               hide("action");
               hide("cork");
               hide("touch");
               playEffect(Sounds::CORK);
               leaveBehindCurtain(1);
           }}},
         8);
}
