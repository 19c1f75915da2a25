/*
 * Joins a tablet and its cord in either order and lights the screen once both are in place.
 * place() handles both items, and a tap on the lit screen leads on to the code entry.
 */
#include "rooms/views09_12/Tablet11.h"

#include "rooms/views09_12/TabletDisplay11.h"

using namespace engine;

void Tablet11::build() {
    accepts(Items::Tablet, "touch", [this] { place(Items::Tablet, "tablet", Items::MorningCord); });
    accepts(Items::MorningCord, "concent", [this] {
        playEffect(Sounds::CORD);
        place(Items::MorningCord, "connect", Items::Tablet);
    });
    onTap("touch", [this] {
        if (isLit()) {
            push<TabletDisplay11>();
        }
    });
}

void Tablet11::loadLayer() {
    opaqueIf("tablet", used(Items::Tablet));
    opaqueIf("connect", used(Items::MorningCord));
    showIf("disp", isLit());
    showIf("done", isLit() && done(Conditions::MorningTabletUnlocked));
}

// The second item's block lasts until the screen is lit.
void Tablet11::place(Items item, std::string_view picture, Items other) {
    // Say the tablet comes first: the cord is unused, so only the fade plays. When the cord
    // follows, the tablet counts as used and the screen lights at two seconds.
    const bool second = used(other);
    consume(item);
    Timeline placing{{node(picture), act::fadeIn(1)}};
    if (second) {
        placing.add({2, [this] { showIf("disp", isLit()); }});
    }
    play(Block::CutScene, placing);
}
