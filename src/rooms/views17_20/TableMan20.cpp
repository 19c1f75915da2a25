/*
 * Opens the diner's bottle and then counts his sips, both through the one target "touch". The used
 * opener is what loadLayer() reads to draw the opened state again, while the sips live in the
 * object alone.
 */
#include "rooms/views17_20/TableMan20.h"

using namespace engine;

namespace {
constexpr int DRINKS_TO_LEAVE = 3;
constexpr float LEAVES_AFTER = 4;
} // namespace

void TableMan20::build() {
    accepts(Items::EveningBottleOpener, "touch", [this] { openBottle(); });
    // Only a full glass can be drunk: it is still filling for a moment after the bottle is opened.
    onTap("touch", [this] {
        // The water is at 255 only when its one-second fade in openBottle() has ended, or when
        // loadLayer() drew it full.
        if (node("water").opacity() == 255) {
            drink();
        }
    });
}

void TableMan20::loadLayer() {
    showIf("open", used(Items::EveningBottleOpener));
    opaqueIf("water", used(Items::EveningBottleOpener));
}

void TableMan20::openBottle() {
    consume(Items::EveningBottleOpener);
    play(Block::CutScene, {{node<Node>("action"), act::fadeIn(1)},
                           {2, Sounds::BOTTLE_OPENER},
                           {2,
                            [this] {
                                hide("action");
                                reveal("open");
                            }},
                           {2, node<Node>("water"), act::fadeIn(1)}});
}

void TableMan20::drink() {
    // Raised before it is compared: the first and second sips only play, and the third leaves.
    const bool last = ++drinks_ == DRINKS_TO_LEAVE;
    Timeline sip{{node<Node>("drink"), glimpse()}, {0, Sounds::DRINK}};
    if (last) {
        sip.add(Step::leaveBehindCurtain(LEAVES_AFTER, Sounds::DOWN_MAN));
    }
    play(Block::CutScene, sip);
    if (last) {
        complete(Conditions::DinerLeft);
    }
}
