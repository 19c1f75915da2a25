/*
 * Lists the story's chapters as data, and derives from them when the music of each one plays.
 * Rooms, openings and cut-ins are given as pointers to functions, so building the table creates
 * none of them.
 */
#include "app/Chapters.h"

#include "frontend/Opening.h"
#include "rooms/views01_04/Aircon3.h"
#include "rooms/views01_04/View1_4.h"
#include "rooms/views05_08/View5_8.h"
#include "rooms/views09_12/View9_12.h"
#include "rooms/views13_16/Aircon15.h"
#include "rooms/views13_16/IhHeater15.h"
#include "rooms/views13_16/View13_16.h"
#include "rooms/views17_20/View17_20.h"

// The order counts: stageMusic begins each track by the condition that ended the chapter before.
std::vector<GameScene::Chapter> chapters() {
    return {
        {
            .stage = StoryStage::Night,
            .endedBy = Conditions::Stage1Left,
            .sky = "sky_night.png",
            .music = Sounds::BGM_GAME1,
            .rooms = {&View1_4::create},
            .airconCutIn = &Aircon3::create,
            .opening = {{&Opening1::create, Conditions::Opening1Seen}},
        },
        {
            .stage = StoryStage::Dining,
            .endedBy = Conditions::Stage2Left,
            .sky = "sky_morning.png",
            .music = Sounds::BGM_GAME2,
            .rooms = {&View5_8::create},
            .opening = {{&Opening2::create, Conditions::Opening2Seen}},
        },
        {
            .stage = StoryStage::Morning,
            .endedBy = Conditions::GameCleared,
            .sky = "sky_morning.png",
            .music = Sounds::BGM_GAME3,
            // Leaving the third stage silences it until the game is cleared.
            .musicEndedBy = Conditions::Stage3Left,
            .rooms = {&View9_12::create},
            .opening = {{&Opening3::create, Conditions::Opening3Seen}},
        },
        {
            .stage = StoryStage::Evening,
            .endedBy = {},
            .sky = "sky_evening.png",
            .music = Sounds::BGM_GAME4,
            .rooms = {&View13_16::create, &View17_20::create},
            .outOfView = &IhHeater15::holdsOnHeater,
            .airconCutIn = &Aircon15::create,
            .opening = {},
            .howToMoveShown = Conditions::HowToMoveShown,
        },
    };
}

// A track ends by musicEndedBy or, without one, by endedBy. The Morning track runs from Stage2Left
// to Stage3Left, while the Evening one waits for GameCleared, which leaves a gap between the two.
// The first track has no beginning condition and the last no ending one.
std::vector<StageMusic> stageMusic(const std::vector<GameScene::Chapter>& chapters) {
    std::vector<StageMusic> stages;
    std::optional<Conditions> begunBy;
    for (const GameScene::Chapter& chapter : chapters) {
        stages.push_back({
            .track = chapter.music,
            .begunBy = begunBy,
            .endedBy = chapter.musicEndedBy ? chapter.musicEndedBy : chapter.endedBy,
        });
        // Taken from endedBy and not from musicEndedBy, or the evening's music would begin at
        // Stage3Left already.
        begunBy = chapter.endedBy;
    }
    return stages;
}
