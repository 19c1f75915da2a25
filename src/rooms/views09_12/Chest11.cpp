/*
 * Sets up four drawers and the clothes on the floor. Using the hanger here moves the clothes into
 * the closet, and loadLayer draws the same result from the saved progress on later visits.
 */
#include "rooms/views09_12/Chest11.h"

#include "rooms/views09_12/ChestFloor11.h"

using namespace engine;

void Chest11::build() {
    addDrawer({.button = "touch1", .picture = "open1"});
    addDrawer({.button = "touch2", .picture = "open2"});
    addDrawer({.button = "touch3", .picture = "open3", .item = Items::MorningMatchBox});
    addDrawer({.button = "touch4", .picture = "open4"});
    opens<ChestFloor11>("touch_floor");
    accepts(Items::Hanger, "touch", [this] { hangUp(); });
}

void Chest11::loadLayer() {
    DrawerSet::loadLayer();
    showIf("remote", !got(Items::MorningRemote));
    // With the remote control taken, the way to the floor's close-up goes too.
    showIf("touch_floor", !got(Items::MorningRemote));
    opaqueIf("closet", used(Items::Hanger));
    opaqueIf("floorWear", !used(Items::Hanger));
    // Once the clothes hang, the floor where they lay takes no hanger.
    showIf("touch", !used(Items::Hanger));
}

void Chest11::hangUp() {
    consume(Items::Hanger);
    // The tap area goes at once, since loadLayer is not what hides it during the scene.
    showIf("touch", false);
    play(Block::CutScene, {{2, Sounds::CUSHION, 0.5f},
                           {node<Node>("floorWear"), act::fadeOut(1)},
                           {2, node<Node>("closet"), act::fadeIn(1)}});
}
