#include "rooms/views01_04/Bonsai1.h"

using namespace engine;

void Bonsai1::build() {
    offers(Items::Screwdriver, "item");
    accepts(Items::Scissors, "touch", [this] { cut(); });
}

void Bonsai1::loadLayer() {
    showIf("item", used(Items::Scissors) && !got(Items::Screwdriver));
    showIf("driver", !used(Items::Scissors));
    showIf("tissue", !done(Conditions::TissuesPulled));
}

void Bonsai1::cut() {
    consume(Items::Scissors);
    play(Block::CutScene,
         {{0, Sounds::GREATE},
          {node<Node>("action"), act::fadeIn(1)},
          {2,
           [this] {
               curtain([this] {
                   playEffect(Sounds::SCISSORS);
                   hide("action");
                   loadLayer();
               });
           }}},
         5);
}
