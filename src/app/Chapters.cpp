#include "app/Chapters.h"

#include "frontend/Opening.h"
#include "rooms/views01_04/View1_4.h"
#include "scene/Backdrop.h"

namespace {

/// A room still to be built.
GameScene::LayerFactory backdrop(const char* picture) {
    return [picture] { return engine::make<Backdrop>(picture); };
}

} // namespace

std::vector<GameScene::Chapter> chapters() {
    return {
        {
            .endedBy = Conditions::Stage1Left,
            .sky = "sky_night.png",
            .room = &View1_4::create,
            .opening = {{&Opening1::create, Conditions::Opening1Seen}},
        },
        {
            .endedBy = Conditions::Stage2Left,
            .sky = "sky_morning.png",
            .room = backdrop("backdrop_dining.jpg"),
            .opening = {{&Opening2::create, Conditions::Opening2Seen}},
        },
        {
            .endedBy = Conditions::GameCleared,
            .sky = "sky_morning.png",
            .room = backdrop("backdrop_morning.jpg"),
            .opening = {{&Opening3::create, Conditions::Opening3Seen}},
        },
        {
            .endedBy = {},
            .sky = "sky_evening.png",
            .room = backdrop("backdrop_evening.jpg"),
            .opening = {},
            .howToMoveShown = Conditions::HowToMoveShown,
        },
    };
}

ChapterIds eveningIds() {
    return {
        .items = {{Items::EveningPhone, Items::EveningBowl}, {Items::Bonus1, Items::Bonus10}},
        // The overlay that shows how to move comes again with the evening.
        .conditions = {{Conditions::HowToMoveShown, Conditions::HowToMoveShown},
                       {Conditions::ClockUnlocked, Conditions::EveningAirconStarted}},
    };
}
