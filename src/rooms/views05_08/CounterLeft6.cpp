/*
 * Sends one touch area to the puzzle, the bell or the cutting board, whichever the pictures call
 * for, and brings the waiter in after the bell has been rung.
 */
#include "rooms/views05_08/CounterLeft6.h"

#include "minigames/DangoPuzzle.h"
#include "rooms/views05_08/Bell6.h"
#include "rooms/views05_08/CuttingBoard6.h"

using namespace engine;

void CounterLeft6::build() {
    onTap("touch", [this] { touch(); });
}

// Read from the pictures, so that a tap while the waiter is still walking up does nothing.
void CounterLeft6::touch() {
    const Widget& staff = node("staff");
    if (node("juice").isVisible()) {
        push<DangoPuzzle>();
    } else if (!node("glass").isVisible() && staff.opacity() == 0) {
        // The bell needs the glass gone and no trace of the waiter; while the glass stands and he
        // is absent, a tap does nothing.
        push<Bell6>();
    } else if (staff.opacity() == 255) {
        push<CuttingBoard6>();
    }
}

void CounterLeft6::loadLayer() {
    showIf("glass", !done(Conditions::WineOpened));
    showIf("juice", !done(Conditions::DangoSolved));
    showIf("sorted", done(Conditions::DangoSolved));
    opaqueIf("ice", done(Conditions::BartenderArrived) && !used(Items::IcePick));
    opaqueIf("staff", done(Conditions::BartenderArrived));
    if (done(Conditions::BarBellRung) && !done(Conditions::BartenderArrived)) {
        after(2, [this] {
            // Recorded as the fade starts, so later visits show him at full opacity without the
            // wait.
            complete(Conditions::BartenderArrived);
            animate("staff", act::fadeIn(1));
            animate("ice", act::fadeIn(1));
        });
    }
}
