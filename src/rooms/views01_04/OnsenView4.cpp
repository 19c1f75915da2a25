/*
 * Sends a tap to the puzzle until it is solved and to the tub afterwards; the pictures are redrawn
 * from progress on each load.
 */
#include "rooms/views01_04/OnsenView4.h"

#include "minigames/TowerOfHanoi.h"
#include "rooms/views01_04/Onsen4.h"
#include "rooms/views01_04/Shower4.h"

void OnsenView4::build() {
    onTap("touch", [] { done(Conditions::HanoiSolved) ? push<Onsen4>() : push<TowerOfHanoi>(); });
    opens<Shower4>("shower");
}

void OnsenView4::loadLayer() {
    showIf("oke1", !done(Conditions::HanoiSolved));
    showIf("match", !got(Items::MatchBox));
    showIf("onsen", done(Conditions::BathFilled));
    showIf("green", used(Items::BathBomb));
}
