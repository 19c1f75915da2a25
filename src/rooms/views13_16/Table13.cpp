/*
 * Draws the table from the saved conditions. The first load after the tablet is unlocked also runs
 * a timed reveal, which closes its own cut-in.
 */
#include "rooms/views13_16/Table13.h"

#include "rooms/views13_16/IceBucket13.h"

using namespace engine;

namespace {
constexpr float UNTIL_SEEN = 3;
} // namespace

void Table13::build() {
    offers(Items::EveningCorkscrew, "item");
    opens<IceBucket13>("touch");
}

void Table13::loadLayer() {
    const bool unlocked = done(Conditions::EveningTabletUnlocked);
    showIf("ice", !used(Items::EveningTongs));
    opaqueIf("paper", done(Conditions::EveningTableRevealed));
    showIf("item", unlocked && !got(Items::EveningCorkscrew));
    // Also when the game stopped during the cut-in.
    if (unlocked && !done(Conditions::EveningTableRevealed)) {
        reveal();
    }
}

void Table13::reveal() {
    // The item may already be visible, so it waits at zero opacity for its fade-in.
    opaqueIf("item", false);
    // Saved before the first delay, so a later load draws the paper at once and starts no second
    // reveal.
    complete(Conditions::EveningTableRevealed);
    after(UNTIL_SEEN, [this] {
        animate("item", {act::delay(0.5f), act::fadeIn(0.5f)});
        animate("paper", act::fadeIn(0.5f));
        // Counted from the fade's start: pictures appear at 3 s, the cut-in ends at 6 s.
        after(UNTIL_SEEN, [this] {
            // A player who went on to the bucket is left there.
            if (!isOnTop()) {
                return;
            }
            play(Block::None, endingCutScene());
        });
    });
}
