/*
 * Takes a memory card, lights the screen and opens the star line game from it. The solved game is
 * noticed in loadLayer(), which then hands out the DVD if the player does not have it yet.
 */
#include "rooms/views09_12/NotePc12.h"

#include "minigames/StarLine.h"

using namespace engine;

void NotePc12::build() {
    accepts(Items::SdCard, "touch", [this] { insertCard(); });
    onTap("touch", [this] {
        // The visible screen is the test, so taps do nothing until the card's cut scene has
        // revealed it two seconds in.
        if (node("disp").isVisible()) {
            push<StarLine>();
        }
    });
}

void NotePc12::loadLayer() {
    // The card is switched by opacity because insertCard() fades the same node in.
    opaqueIf("sd", used(Items::SdCard));
    showIf("disp", used(Items::SdCard));
    if (done(Conditions::StarLineSolved) && !got(Items::Dvd)) {
        handOutDvd();
    }
}

void NotePc12::insertCard() {
    consume(Items::SdCard);
    play(Block::CutScene, {{0, Sounds::CORD},
                           {node<Node>("sd"), {act::fadeIn(1), act::delay(1), act::call([this] { reveal("disp"); })}}});
}

// It runs on this close-up, so that leaving before the end leaves the DVD for the next visit.
void NotePc12::handOutDvd() {
    // The DVD is given after three seconds: one of waiting, one of fading in, one on show.
    animate("dvd", {act::delay(1), act::fadeIn(1), act::delay(1), act::call([this] {
                        animate("dvd", act::fadeOut(0.2f));
                        give(Items::Dvd);
                    })});
}
