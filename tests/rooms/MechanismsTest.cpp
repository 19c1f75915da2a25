#include "engine/Layout.h"
#include "rooms/mechanisms/HeldItem.h"
#include "support/GameTest.h"

using namespace engine;

using Mechanisms = GameTest;

// The mechanisms read these from the layouts' markers; they are the numbers that the close-ups were made with.
TEST_F(Mechanisms, TheLayoutsMarkWhatTheMechanismsWereMadeWith) {
    struct Marker {
        const char* layout;
        std::string path;
        float (Node::*value)() const;
        float expected;
    };
    std::vector<Marker> markers{
        {"CoffieMillLever3.csb", "front/open.shut", &Node::y, -187},
        {"CoffieMillLever3.csb", "front/open.out", &Node::y, -320},
        {"Art3.csb", "front/art.tilt", &Node::rotation, 20},
        {"Art3.csb", "front/item.top", &Node::y, 465},
        {"Art3.csb", "front/item.rest", &Node::y, 365},
        {"Art3.csb", "front/item.taken", &Node::y, 265},
        {"Record1.csb", "tsumami.lowest", &Node::y, 692},
        {"Record1.csb", "tsumami.highest", &Node::y, 883},
    };
    const auto drawer = [&](const char* layout, const std::string& picture, float shut, float out) {
        for (const auto& [stop, scale] : {std::pair{".shut", shut}, {".out", out}}) {
            markers.push_back({layout, "front/" + picture + stop, &Node::scaleY, scale});
        }
    };
    for (const char* layout : {"BedLeftDrawer3.csb", "BedRightDrawer3.csb"}) {
        drawer(layout, "open", 0.913f, 1.0407f);
    }
    for (const char* layout : {"BedLeft15.csb", "BedRight15.csb"}) {
        drawer(layout, "open", 0.9157f, 1.0f);
    }
    for (const char* layout : {"WashbasinLeft4.csb", "WashbasinRight4.csb"}) {
        drawer(layout, "open", 0.9188f, 1.08f);
    }
    for (const char* layout : {"Drawer1_1.csb", "Drawer1_2.csb", "Drawer1_3.csb", "Drawer1_4.csb", "Drawer1_5.csb"}) {
        drawer(layout, "open", 0.9229f, 1.0355f);
    }
    for (const char* picture : {"open1", "open2", "open3", "open4"}) {
        drawer("Chest3.csb", picture, 0.95f, 1.0453f);
    }
    for (const Marker& marker : markers) {
        const Ref<Node> layout = loadLayout(marker.layout);
        EXPECT_EQ((layout->child(marker.path).*marker.value)(), marker.expected) << marker.layout << ' ' << marker.path;
    }
}

// A finger over a moved or scaled front holds the picture under it, less the grip; the band is that of the picture's
// parent, and nothing shows while the item may not be held.
TEST_F(Mechanisms, AHeldItemLiesUnderTheFingerInItsParentsSpace) {
    const Ref<Node> layout = make<Node>();
    Node& front = layout->addChild(make<Node>());
    front.setSize({640, 1024});
    Node& picture = front.addChild(make<Node>());
    struct Front {
        Vec2 position;
        float scale;
    };
    for (const Front look : {Front{{0, 200}, 1}, Front{{40, 120}, 0.8f}, Front{{-30, 260}, 1.25f}}) {
        front.setPosition(look.position);
        front.setScale(look.scale);
        HeldItem held(Items::Mirror, picture, *layout, {20, 20});
        EXPECT_FALSE(held.update(true)) << "no finger is down";
        held.touch({300, 700});
        const Vec2 under = front.toParent().apply(*held.place() + Vec2{20, 20});
        EXPECT_LT((under - Vec2{300, 700}).length(), 0.001) << look.scale;
        EXPECT_FALSE(held.update(false));
        EXPECT_FALSE(picture.isVisible());
        EXPECT_TRUE(held.update(true));
        EXPECT_TRUE(picture.isVisible());
        EXPECT_EQ(picture.position(), *held.place());
        held.letGo();
        EXPECT_FALSE(held.update(true));
    }
    // An unmoved front is the design space less the picture's 200 below the bars.
    front.setPosition({0, 200});
    front.setScale(1);
    HeldItem held(Items::Mirror, picture, *layout);
    for (const auto& [fingerY, shown] : {std::pair{280.0f, false}, {281.0f, true}, {1299.0f, true}, {1300.0f, false}}) {
        held.touch({320, fingerY});
        EXPECT_EQ(*held.place(), (Vec2{320, fingerY - 200}));
        EXPECT_EQ(held.update(true), shown) << fingerY;
    }
}
