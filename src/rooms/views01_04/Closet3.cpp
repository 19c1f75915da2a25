/*
 * Sends a tap to the keyhole until the key is used and to the chest afterwards, and slides the
 * door aside once.
 */
#include "rooms/views01_04/Closet3.h"

#include "rooms/views01_04/Chest3.h"
#include "rooms/views01_04/ClosetKey3.h"

using namespace engine;

namespace {
constexpr Vec2 DOOR_ASIDE{760, 499};
constexpr float SLIDE_TIME = 0.5f;
} // namespace

void Closet3::build() {
    onTap("touch", [] { used(Items::ClosetKey) ? push<Chest3>() : push<ClosetKey3>(); });
}

void Closet3::loadLayer() {
    if (done(Conditions::ClosetOpened)) {
        node("door").setX(DOOR_ASIDE.x);
    } else if (used(Items::ClosetKey)) {
        // Recorded before the slide, so a visit cut short finds the door already aside next time.
        complete(Conditions::ClosetOpened);
        after(1, [this] {
            play(Block::Input,
                 {{node<Node>("door"), act::moveTo(SLIDE_TIME, DOOR_ASIDE)}, {0, Sounds::DRAWER_OPEN, 0.4f}});
        });
    }
}
