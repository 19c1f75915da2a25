#include "engine/Layout.h"
#include "engine/Widget.h"
#include "rooms/mechanisms/HeldItem.h"
#include "rooms/mechanisms/Marks.h"
#include "support/GameTest.h"

using namespace engine;

using Mechanisms = GameTest;

// What each mechanism reads, which the baker checks in the sources, is in the baked layout where the close-up looks
// for it, as the kind of node that it reads: a text, a box, or a hidden marker.
TEST_F(Mechanisms, EachScreenHoldsWhatItsMechanismReads) {
    for (const marks::Screen& screen : marks::screens()) {
        const Ref<Node> layout = loadLayout(screen.name + ".csb");
        const Node* front = layout->findChild("front");
        for (const marks::Mark& mark : screen.marks) {
            const std::string what = screen.name + ' ' + mark.path;
            const Node* found =
                front && front->findChild(mark.path) ? front->findChild(mark.path) : layout->findChild(mark.path);
            ASSERT_NE(found, nullptr) << what;
            switch (mark.kind) {
            case marks::Kind::Node:
                break;
            case marks::Kind::Text:
                EXPECT_NE(dynamic_cast<const Text*>(found), nullptr) << what;
                break;
            case marks::Kind::Box:
                EXPECT_GT(found->boundingBox().width * found->boundingBox().height, 0) << what;
                break;
            default:
                EXPECT_FALSE(found->isVisible()) << what;
                EXPECT_TRUE(found->children().empty()) << what;
            }
        }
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
