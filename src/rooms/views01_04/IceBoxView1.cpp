/*
 * Takes the ice out with the tongs; only after that does a tap open the view from above.
 */
#include "rooms/views01_04/IceBoxView1.h"

#include "rooms/views01_04/IceBox1.h"

using namespace engine;

void IceBoxView1::build() {
    accepts(Items::Tongs, "touch", [this] { takeIceOut(); });
    onTap("touch", [] {
        if (used(Items::Tongs)) {
            push<IceBox1>();
        }
    });
}

void IceBoxView1::loadLayer() {
    opaqueIf("ice", !used(Items::Tongs));
    showIf("match", !got(Items::MatchStick));
}

void IceBoxView1::takeIceOut() {
    consume(Items::Tongs);
    // The ice starts to fade after 2 s and is gone at 3 s; later loads keep it clear.
    play(Block::CutScene, {{0, Sounds::ICETONG},
                           {node<Node>("action"), glimpse()},
                           {node<Node>("ice"), {act::delay(2), act::fadeOut(1)}}});
}
