#include "rooms/views05_08/Counter8_2.h"

#include "rooms/views05_08/Bell8.h"
#include "rooms/views05_08/RicePot8.h"
#include "rooms/views05_08/RollSushi8.h"

using namespace engine;

namespace {
constexpr engine::Opacity OPAQUE = 255;
} // namespace

void Counter8_2::build() {
    opens<RollSushi8>("sushi_touch");
    // Until the chef stands there in full, the bell is still what lies under the finger.
    onTap("bell", [this] { node("shokunin").opacity() == OPAQUE ? push<RicePot8>() : push<Bell8>(); });
}

void Counter8_2::loadLayer() {
    opaqueIf("shokunin", done(Conditions::ChefArrived));
    // The tub holds the rice it was given, as in its own close-up.
    showIf("rice", used(Items::Rice));
    showIf("sushi", used(Items::Rice));
    showIf("sushi_touch", used(Items::Rice));
    // The chef comes only while this view is open; leaving first puts him off until the next visit.
    if (done(Conditions::ChefBellRung) && !done(Conditions::ChefArrived)) {
        after(2, [this] {
            if (!done(Conditions::ChefArrived)) {
                complete(Conditions::ChefArrived);
                animate("shokunin", act::fadeIn(1));
            }
        });
    }
}
