/*
 * Takes the straw, plays the drinking, and then lets a tap open the view of the emptied glass.
 */
#include "rooms/views05_08/JuiceView5.h"

#include "rooms/views05_08/Juice5.h"

using namespace engine;

void JuiceView5::build() {
    accepts(Items::Straw, "touch", [this] { drink(); });
    onTap("touch", [this] {
        // Tests the picture, not the used straw, so the glass opens only after the fade ends at 3.
        if (node("juice").opacity() == 0) {
            push<Juice5>();
        }
    });
}

void JuiceView5::loadLayer() {
    opaqueIf("juice", !used(Items::Straw));
    opaqueIf("straw", used(Items::Straw));
}

void JuiceView5::drink() {
    consume(Items::Straw);
    play(Block::CutScene,
         {{node<Node>("straw"), act::fadeIn(1)}, {1, Sounds::JUICE_STRAW}, {2, node<Node>("juice"), act::fadeOut(1)}});
}
