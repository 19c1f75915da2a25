#include "engine/Director.h"
#include "engine/Layout.h"
#include "support/GameTest.h"

#include <optional>

using namespace engine;

using DeviceLayoutsTest = GameTest;

// Where a screen stands otherwise on one device, its layout says so; these are the numbers that the game has always
// used, and each screen that follows the pattern shows them.
TEST_F(DeviceLayoutsTest, ScreensMoveAndScaleForTheDevice) {
    // As drawn, unless it says otherwise.
    struct Stand {
        Vec2 move;
        std::optional<float> scale;
        std::optional<float> y;
    };
    struct Case {
        const char* layout;
        const char* node;
        Stand phone;
        Stand tablet;
    };
    const Case cases[] = {
        {"Bonsai1.csb", "front", {}, {{0, 20}}},
        {"Bookshelf3.csb", "front", {}, {{}, {}, 642.5f}},
        {"BedLeftTelephone3.csb", "front/phone", {{0, 10}, 0.9f}, {{}, 0.8f}},
        {"Phone.csb", "Phone", {}, {{}, 0.75f}},
        {"Phone.csb", "Phone/lock_disp/1", {}, {{0, 30}}},
        {"Phone.csb", "Phone/lock_disp/5", {}, {{0, 30}}},
        {"Phone.csb", "Phone/lock_disp/9", {}, {{0, 30}}},
        {"SplashScene.csb", "icon", {}, {{}, 0.0968f}},
        {"SettingLayer.csb", "panel", {}, {{}, 0.8f}},
        {"ATTAlert.csb", "frame/button", {}, {{0, 37}}},
        {"ATTAlert.csb", "frame/str1", {}, {{0, 15}}},
        {"ATTAlert.csb", "frame/str2", {}, {{0, 15}}},
    };
    for (const Case& test : cases) {
        director().setLayoutVariant("");
        const Ref<Node> plain = loadLayout(test.layout);
        const Node& drawn = plain->child(test.node);
        for (const auto& [device, stand] : {std::pair{"phone", test.phone}, {"tablet", test.tablet}}) {
            director().setLayoutVariant(device);
            const Ref<Node> fitted = loadLayout(test.layout);
            const Node& onDevice = fitted->child(test.node);
            const std::string what = std::string(test.layout) + ' ' + test.node + " on the " + device;
            EXPECT_EQ(onDevice.scale(), stand.scale.value_or(drawn.scale())) << what;
            EXPECT_EQ(onDevice.scaleY(), stand.scale.value_or(drawn.scaleY())) << what;
            EXPECT_EQ(onDevice.x(), drawn.x() + stand.move.x) << what;
            EXPECT_EQ(onDevice.y(), stand.y.value_or(drawn.y() + stand.move.y)) << what;
        }
    }
}
