#include "engine/Layout.h"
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

