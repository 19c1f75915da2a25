#include "app/Chapters.h"

#include "frontend/Opening.h"
#include "rooms/views01_04/View1_4.h"
#include "rooms/views05_08/View5_8.h"
#include "rooms/views09_12/View9_12.h"
#include "rooms/views13_16/View13_16.h"

std::vector<GameScene::Chapter> chapters() {
    return {
        {
            .endedBy = Conditions::Stage1Left,
            .sky = "sky_night.png",
            .music = Sounds::BGM_GAME1,
            .room = &View1_4::create,
            .opening = {{&Opening1::create, Conditions::Opening1Seen}},
        },
        {
            .endedBy = Conditions::Stage2Left,
            .sky = "sky_morning.png",
            .music = Sounds::BGM_GAME2,
            .room = &View5_8::create,
            .opening = {{&Opening2::create, Conditions::Opening2Seen}},
        },
        {
            .endedBy = Conditions::GameCleared,
            .sky = "sky_morning.png",
            .music = Sounds::BGM_GAME3,
            // Leaving the third stage silences it until the game is cleared.
            .musicEndedBy = Conditions::Stage3Left,
            .room = &View9_12::create,
            .opening = {{&Opening3::create, Conditions::Opening3Seen}},
        },
        {
            .endedBy = {},
            .sky = "sky_evening.png",
            .music = Sounds::BGM_GAME4,
            .room = &View13_16::create,
            .opening = {},
            .howToMoveShown = Conditions::HowToMoveShown,
        },
    };
}

std::vector<StageMusic> stageMusic(const std::vector<GameScene::Chapter>& chapters) {
    std::vector<StageMusic> stages;
    std::optional<Conditions> begunBy;
    for (const GameScene::Chapter& chapter : chapters) {
        stages.push_back({
            .track = chapter.music,
            .begunBy = begunBy,
            .endedBy = chapter.musicEndedBy ? chapter.musicEndedBy : chapter.endedBy,
        });
        begunBy = chapter.endedBy;
    }
    return stages;
}
