/*
 * Draws the table from the game's progress and stages the arrival of the ice. loadLayer finds the
 * call made and the ice still missing, and starts bringIce, which fades in the bucket and the ice
 * and then hands over to close. The close-ups of the cola, the coaster and the bucket are linked
 * in build.
 */
#include "rooms/views01_04/Table1.h"

#include "rooms/views01_04/Coaster1.h"
#include "rooms/views01_04/Cola1.h"
#include "rooms/views01_04/IceBoxView1.h"

using namespace engine;

void Table1::build() {
    opens<Cola1>("cola_touch");
    opens<Coaster1>("coaster");
    opens<IceBoxView1>("bucket_touch");
}

void Table1::loadLayer() {
    // Bucket and ice are switched by opacity, not visibility, because bringIce later fades them in
    // from transparent.
    opaqueIf("bucket", done(Conditions::IceArrived));
    opaqueIf("ice", done(Conditions::IceArrived) && !used(Items::Tongs));
    showIf("bucket_touch", done(Conditions::IceArrived));
    showIf("melt", used(Items::Tongs));
    // The match lies here between the use of the tongs and the taking of the match stick.
    showIf("match", used(Items::Tongs) && !got(Items::MatchStick));
    showIf("cola", used(Items::BottleOpener) && used(Items::Glass));
    showIf("glass", used(Items::Glass));
    showIf("open", used(Items::BottleOpener));
    showIf("lid", !used(Items::BottleOpener));
    if (done(Conditions::CallMade) && !done(Conditions::IceArrived)) {
        bringIce();
    }
}

void Table1::bringIce() {
    // Set at once, before the delay, so that a further loadLayer does not start the delivery a
    // second time.
    complete(Conditions::IceArrived);
    after(3, [this] {
        animate("bucket", act::fadeIn(1));
        animate("ice", act::fadeIn(1));
        playEffect(Sounds::REFRIGERATOR_OPEN);
        close();
    });
}

// Called as the fades start, 3 s after bringIce, so its own 2 s let the 1 s fades finish and end
// about 5 s after the start.
void Table1::close() {
    after(2, [this] {
        // A player who came from the room may have gone on to a nearer view, and is left in peace there.
        if (!isOnTop()) {
            return;
        }
        play(Block::None, endingCutScene());
    });
}
