#include "engine/Director.h"
#include "engine/Layout.h"
#include "support/GameTest.h"

using namespace engine;

using DeviceLayoutsTest = GameTest;

// Where a screen stands otherwise on one device, its layout says so, and the node stands so there and only there.
// The numbers are the layouts' own: the baker's tests show that they are read as written.
TEST_F(DeviceLayoutsTest, ScreensMoveAndScaleForTheDevice) {
    struct Case {
        const char* layout;
        const char* node;
        bool onPhone;
        bool onTablet;
    };
    const Case cases[] = {
        {"Bonsai1.csb", "front", false, true},
        {"Bookshelf3.csb", "front", false, true},
        {"BedLeftTelephone3.csb", "front/phone", true, true},
        {"Phone.csb", "Phone", false, true},
        {"Phone.csb", "Phone/lock_disp/1", false, true},
        {"Phone.csb", "Phone/lock_disp/5", false, true},
        {"Phone.csb", "Phone/lock_disp/9", false, true},
        {"SplashScene.csb", "icon", false, true},
        {"SettingLayer.csb", "panel", false, true},
        {"ATTAlert.csb", "frame/button", false, true},
        {"ATTAlert.csb", "frame/str1", false, true},
        {"ATTAlert.csb", "frame/str2", false, true},
    };
    for (const Case& test : cases) {
        director().setLayoutVariant("");
        const Ref<Node> plain = loadLayout(test.layout);
        const Node& drawn = plain->child(test.node);
        for (const auto& [device, moved] : {std::pair{"phone", test.onPhone}, {"tablet", test.onTablet}}) {
            director().setLayoutVariant(device);
            const Ref<Node> fitted = loadLayout(test.layout);
            const Node& onDevice = fitted->child(test.node);
            const bool stands = onDevice.position() == drawn.position() && onDevice.scale() == drawn.scale() &&
                                onDevice.scaleY() == drawn.scaleY();
            EXPECT_EQ(!stands, moved) << test.layout << ' ' << test.node << " on the " << device;
        }
    }
}
