#include "engine/Director.h"
#include "engine/Layout.h"
#include "support/GameTest.h"

#include <optional>

using namespace engine;

using DeviceLayoutsTest = GameTest;

// Where a screen stands otherwise on one device, its layout says so; these are the numbers that the game has always
// used, and each screen that follows the pattern shows them.
TEST_F(DeviceLayoutsTest, ScreensMoveAndScaleForTheDevice) {
    struct Case {
        const char* layout;
        const char* node;
        const char* device;
        Vec2 move;
        float scale = 1;
        std::optional<float> y;
    };
    const Case cases[] = {
        {"Bonsai1.csb", "front", "tablet", {0, 20}},
        {"Bonsai1.csb", "front", "phone", {}},
        {"Bookshelf3.csb", "front", "tablet", {}, 1, 642.5f},
        {"Bookshelf3.csb", "front", "phone", {}},
        {"BedLeftTelephone3.csb", "front/phone", "tablet", {}, 0.8f},
        {"BedLeftTelephone3.csb", "front/phone", "phone", {0, 10}, 0.9f},
        {"Phone.csb", "Phone", "tablet", {}, 0.75f},
        {"Phone.csb", "Phone", "phone", {}},
        {"Phone.csb", "Phone/lock_disp/1", "tablet", {0, 30}},
        {"Phone.csb", "Phone/lock_disp/5", "tablet", {0, 30}},
        {"Phone.csb", "Phone/lock_disp/9", "tablet", {0, 30}},
        {"Phone.csb", "Phone/lock_disp/9", "phone", {}},
    };
    for (const Case& test : cases) {
        director().setLayoutVariant("");
        const Ref<Node> plain = loadLayout(test.layout);
        const Node& drawn = plain->child(test.node);
        director().setLayoutVariant(test.device);
        const Ref<Node> fitted = loadLayout(test.layout);
        const Node& onDevice = fitted->child(test.node);
        const std::string what = std::string(test.layout) + ' ' + test.node + " on the " + test.device;
        EXPECT_EQ(drawn.scale(), 1) << what;
        EXPECT_EQ(onDevice.scale(), test.scale) << what;
        EXPECT_EQ(onDevice.scaleY(), test.scale) << what;
        EXPECT_EQ(onDevice.x(), drawn.x() + test.move.x) << what;
        EXPECT_EQ(onDevice.y(), test.y.value_or(drawn.y() + test.move.y)) << what;
    }
}
