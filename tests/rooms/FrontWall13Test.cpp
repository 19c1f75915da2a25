#include "engine/Layout.h"
#include "support/GameTest.h"

using namespace engine;

using FrontWall13 = GameTest;

// What the evening's close-ups of wall 13 take from their layouts beside their marks: the tray is drawn in, at the
// scale that it slides back to, and the clock's needles turn about one point in the root's space, where the finger is.
TEST_F(FrontWall13, TheLayoutsHoldTheGeometryThatTheCodeWasMadeFor) {
    const Ref<Node> player = loadLayout("DvdPlayer13.csb");
    EXPECT_EQ(player->child("front/action").scale(), player->child("front/action.rest").scale());

    const Ref<Node> clock = loadLayout("ClockInput13.csb");
    EXPECT_EQ(clock->child("short").position(), clock->child("long").position());
    EXPECT_EQ(clock->child("short").parent(), clock.get()) << "the finger is converted into the root's space";
}
