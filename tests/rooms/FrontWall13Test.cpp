#include "engine/Layout.h"
#include "support/GameTest.h"

using namespace engine;

using FrontWall13 = GameTest;

// The evening's close-ups of wall 13 stand on these numbers: the code turns the needles and the arm about their
// positions in the root, moves the knob between its markers and the plug to its marker, and lifts the cushions from
// where they rest.
TEST_F(FrontWall13, TheLayoutsHoldTheGeometryThatTheCodeWasMadeFor) {
    struct Value {
        const char* layout;
        std::string path;
        float (Node::*value)() const;
        float expected;
    };
    std::vector<Value> values{
        {"Record13.csb", "tsumami.lowest", &Node::y, 692},
        {"Record13.csb", "tsumami.highest", &Node::y, 883},
        {"DvdPlayer13.csb", "front/action", &Node::scale, 0.9236f},
        {"DvdPlayer13.csb", "front/action.rest", &Node::scale, 0.9236f},
    };
    for (const char* cushion : {"sofa_1", "sofa_2", "sofa_3", "sofa_4"}) {
        values.push_back({"Sofa13.csb", std::string("front/") + cushion, &Node::y, -253});
    }
    for (const Value& value : values) {
        const Ref<Node> layout = loadLayout(value.layout);
        EXPECT_EQ((layout->child(value.path).*value.value)(), value.expected) << value.layout << ' ' << value.path;
    }

    const Ref<Node> fan = loadLayout("Fan13.csb");
    EXPECT_EQ(fan->child("front/concent").y() - fan->child("front/concent.dropped").y(), 500);

    // The needles' pivot is the clock's centre, in design space.
    for (const char* layout : {"ClockInput13.csb", "Record13.csb"}) {
        EXPECT_EQ(loadLayout(layout)->position(), (Vec2{0, 0})) << layout;
    }
    const Ref<Node> clock = loadLayout("ClockInput13.csb");
    EXPECT_EQ(clock->child("short").position(), clock->child("long").position());
    EXPECT_EQ(clock->child("short").position(), (Vec2{320, 664}));
}
