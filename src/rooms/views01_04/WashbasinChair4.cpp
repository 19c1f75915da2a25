/*
 * Lets each stool be moved aside by a tap, which swaps its picture for the moved one. No condition
 * stores this.
 */
#include "rooms/views01_04/WashbasinChair4.h"

void WashbasinChair4::build() {
    movesAside("touch1", "left");
    movesAside("touch2", "right");
}

void WashbasinChair4::movesAside(const char* stool, const char* moved) {
    // The handler keeps the bare pointers until the tap, so the names must outlive this call; the
    // string literals from build do.
    onTap(stool, [this, stool, moved] {
        hide(stool);
        reveal(moved);
        playEffect(Sounds::CHAIR);
    });
}

void WashbasinChair4::loadLayer() {
    showIf("mirror", used(Items::Mirror));
}
