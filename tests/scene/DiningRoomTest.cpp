#include "DialogTest.h"
#include "engine/TextureCache.h"
#include "rooms/views17_20/View17_20.h"

#include <algorithm>

using namespace engine;
using DiningRoomTest = DialogTest;

// The dining room is entered and left many times in an evening; each walk back must let its walls' pictures go.
TEST_F(DiningRoomTest, LeavingTheRoomLetsItsPicturesGo) {
    scene().addObjectLayer(View17_20::create());
    wait(1);
    std::vector<std::weak_ptr<Texture>> pictures;
    const auto gather = [&](const auto& self, const Node& node) -> void {
        if (const auto* image = dynamic_cast<const ImageView*>(&node); image && !image->textureName().empty()) {
            pictures.emplace_back(textures().get(image->textureName()));
        }
        for (const auto& child : node.children()) {
            self(self, *child);
        }
    };
    gather(gather, *scene().getCurrentObjectLayer());
    const auto kept = [&] {
        return std::ranges::count_if(pictures, [](const auto& picture) { return !picture.expired(); });
    };
    ASSERT_GT(pictures.size(), 20U);
    ASSERT_EQ(kept(), std::ssize(pictures));
    scene().removeObjectLayer(1);
    wait(1);
    EXPECT_EQ(kept(), 0);
}
