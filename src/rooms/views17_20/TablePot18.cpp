#include "rooms/views17_20/TablePot18.h"

using namespace engine;

void TablePot18::build() {
    setBonusGameItem(Items::Bonus8, node("item"));
    // Under the cover it cannot be taken.
    touchableIf("item", false);
    onTap("touch", [this] { uncover(); });
}

void TablePot18::uncover() {
    // The slide is relative, 200 up from wherever the cover is, so a second tap must not start
    // another one.
    hide("touch");
    animate("obj", act::easeInOut(act::moveBy(0.5f, {0, 200}), 2));
    after(0.3f, [this] { touchableIf("item", true); });
}
