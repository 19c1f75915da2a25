/*
 * Plays timelines on a bare close-up and steps the engine to check when their steps run and when
 * their input block ends. A test pushes a layer, plays a timeline with a kind of block, advances
 * the director by a known time and then looks at the block, the hidden bars, the layers or the
 * node's actions. Block and bars are asked of the running game and not of the layer, so they can
 * still be checked once the layer has gone.
 */
#include "core/GameManager.h"
#include "scene/CloseUp.h"
#include "scene/SampleLayer.h"

#include "DialogTest.h"

#include <limits>

using namespace engine;

namespace {

// The using lines make the inherited members callable from a test body.
class Stage final : public Screen<Stage, CloseUp> {
public:
    static constexpr auto LAYER_NAME = SampleLayer::LAYER_NAME;

    using CloseUp::endingCutScene;
    using CloseUp::leave;
    using CloseUp::play;
    using CloseUp::release;
    using LayoutLayer::front;
};

class TimelineTest : public DialogTest {
protected:
    // The local Ref ends with the call, so the returned reference relies on the scene to hold the
    // layer. Do not use it after the layer has been removed.
    static Stage& push() {
        const Ref<Stage> stage = Stage::create();
        scene().addObjectLayer(stage);
        return *stage;
    }
    static bool barsHidden() { return GameManager::getInstance()->isButtonsHidden; }
    /// Steps until the block has gone, and counts them.
    static int stepsBlocked() {
        int steps = 0;
        // The limit turns a block that never ends into a wrong count of 1000 instead of a hang.
        // Without a block the count is 0.
        for (; isBlocked() && steps < 1000; ++steps) {
            director().step();
        }
        return steps;
    }
};

} // namespace

TEST_F(TimelineTest, TheBlockEndsInTheStepInWhichTheTimelineEndsWithItsHoldOrAfterAShorterLength) {
    struct Case {
        Block block;
        std::optional<float> hold;
        std::optional<float> seconds;
        int steps;
    };
    // At 60 steps a second the 0.7 s of actions take 42 steps, the hold of 1.5 s takes 90, and the
    // given length of 0.2 s takes 12.
    for (const auto& [block, hold, seconds, steps] : {
             Case{Block::Input, {}, {}, 42},
             Case{Block::CutScene, {}, {}, 42},
             Case{Block::OwnInput, {}, {}, 42},
             Case{Block::OwnCutScene, {}, {}, 42},
             Case{Block::Input, 1.5f, {}, 90},
             Case{Block::OwnCutScene, {}, 0.2f, 12},
         }) {
        Stage& stage = push();
        Node& moved = stage.front();
        // The two actions overlap: the move runs from 0 to 0.5 s and the fade from 0.2 to 0.7 s,
        // so the later end, 0.7 s, is the timeline's.
        Timeline timeline{{moved, act::moveBy(0.5f, {10, 0})}, {0.2f, moved, act::fadeOut(0.5f)}};
        if (hold) {
            timeline.add(Timeline::Step::hold(0, *hold));
        }
        // A hold may stand in for the whole duration here only because 1.5 s outlasts the actions'
        // 0.7 s.
        EXPECT_EQ(timeline.duration(), toTicks(hold.value_or(0.7f)));
        EXPECT_EQ(timeline.changing(), toTicks(0.7f)) << "a hold changes nothing";
        stage.play(block, timeline, seconds);
        EXPECT_EQ(barsHidden(), block == Block::CutScene || block == Block::OwnCutScene);
        EXPECT_EQ(stepsBlocked(), steps) << static_cast<int>(block);
        EXPECT_FALSE(barsHidden());
        // With a length of 0.2 s the block ends while both actions are still under way, so this
        // holds only for the cases without one.
        if (!seconds) {
            EXPECT_FALSE(moved.hasActions()) << "the block ended before its timeline";
        }
        scene().removeObjectLayer();
        wait(1.1f);
    }
}

TEST_F(TimelineTest, StepsStartInTheirOrderAtTheirTimesAndNoneBlocksWhenAskedForNone) {
    Stage& stage = push();
    std::vector<std::string> heard;
    // The steps are listed out of order on purpose of the check: those at 0 must run before the
    // one at 0.25 s and the one at 0.5 s, and keep their own order among themselves.
    stage.play(Block::None, {{0.5f, [&heard] { heard.emplace_back("late"); }},
                             {0, [&heard] { heard.emplace_back("first"); }},
                             {0.25f, stage.front(), act::fadeOut(0.25f)},
                             {0, [&heard] { heard.emplace_back("second"); }}});
    // No step of the director has passed yet, so what is due at 0 has to run inside play itself.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(isBlocked());
    EXPECT_FALSE(stage.front().hasActions());
    // 0.3 s is past the fade's start at 0.25 s; the second wait reaches 0.6 s, past both its end
    // and the late call at 0.5 s.
    wait(0.3f);
    EXPECT_TRUE(stage.front().hasActions());
    wait(0.3f);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "late"}));
    EXPECT_EQ(stage.front().opacity(), 0);
}

TEST_F(TimelineTest, TheBlockEndsOnTimeAfterItsLayerHasGone) {
    for (const Block block : {Block::CutScene, Block::OwnCutScene}) {
        Stage& stage = push();
        // The layer leaves at 0.5 s and the hold lasts until 1 s. The checks at 0.75 s and 1.05 s
        // lie on either side of that end, with the layer already gone.
        stage.play(block, {Timeline::Step::leave(0.5f), Timeline::Step::hold(0, 1)});
        wait(0.75f);
        ASSERT_EQ(scene().getObjectLayers().size(), 1);
        EXPECT_TRUE(isBlocked());
        EXPECT_TRUE(barsHidden());
        wait(0.3f);
        EXPECT_FALSE(isBlocked());
        EXPECT_FALSE(barsHidden());
    }
}

TEST_F(TimelineTest, ASharedBlockEndsWithTheFirstOfItsEndsAndAnOwnOneWithItsOwn) {
    for (const Block first : {Block::Input, Block::OwnInput}) {
        Stage& stage = push();
        stage.play(first, {Timeline::Step::hold(0, 2)});
        // The second block would end at 0.5 s and the first at 2 s. At 1 s a shared first block
        // has gone with the second, while an own one still stands until its 2 s are over.
        stage.play(Block::Input, {Timeline::Step::hold(0, 0.5f)});
        wait(1);
        EXPECT_EQ(isBlocked(), first == Block::OwnInput);
        wait(1.1f);
        EXPECT_FALSE(isBlocked());
        scene().removeObjectLayer();
        wait(1.1f);
    }
}

TEST_F(TimelineTest, AnOpenBlockLastsUntilAScreenReleasesIt) {
    // Handing down makes the duration the largest tick count, whatever the other steps take, so no
    // passing of time ends the block.
    const Timeline handed{{0.5f, [] {}}, Timeline::Step::handDown()};
    EXPECT_EQ(handed.duration(), std::numeric_limits<Ticks>::max());
    push().play(Block::CutScene, handed);
    wait(30);
    EXPECT_TRUE(isBlocked());
    EXPECT_TRUE(barsHidden());
    scene().removeObjectLayer();
    // A different stage from the one that opened the block releases it, so the open block belongs
    // to no single screen.
    push().release(Block::CutScene);
    EXPECT_FALSE(isBlocked());
    EXPECT_FALSE(barsHidden());
}

// Half way, behind the black, what the curtain hides is done, and only if its close-up is still there.
TEST_F(TimelineTest, TheCurtainTakesItsThreeSecondsAndLeavesInTheDark) {
    Stage& stage = push();
    const std::size_t below = scene().getObjectLayers().size() - 1;
    // The curtain starts at 1 s and its middle is 1.5 s later, at 2.5 s. The layers are counted at
    // 2.4 s and 2.6 s, and the block is over by 4.1 s.
    const Timeline leaving{{0, stage.front(), act::fadeOut(1)}, Timeline::Step::leaveBehindCurtain(1)};
    EXPECT_EQ(leaving.duration(), toTicks(1 + Timeline::CURTAIN));
    stage.play(Block::CutScene, leaving);
    wait(2.4f);
    EXPECT_EQ(scene().getObjectLayers().size(), below + 1);
    wait(0.2f);
    EXPECT_EQ(scene().getObjectLayers().size(), below) << "the close-up left behind the curtain";
    EXPECT_TRUE(isBlocked());
    wait(1.5f);
    EXPECT_FALSE(isBlocked());
    EXPECT_FALSE(barsHidden());

    std::vector<bool> dark;
    for (const bool stays : {true, false}) {
        // The flag is captured by value, so each call records its own pass. In the second pass the
        // layer goes before the middle of the curtain, and nothing may be added.
        push().play(Block::None, {Timeline::Step::curtain(0, [&dark, stays] { dark.push_back(stays); })});
        if (!stays) {
            scene().removeObjectLayer();
        }
        wait(Timeline::CURTAIN + 0.1f);
    }
    EXPECT_EQ(dark, std::vector<bool>{true}) << "the curtain's work is its close-up's";
}

TEST_F(TimelineTest, AnEndingCutSceneLeavesAndReleasesTheOpenBlockAsTheLightComesBack) {
    Stage& stage = push();
    const std::size_t below = scene().getObjectLayers().size() - 1;
    stage.play(Block::CutScene, {Timeline::Step::handDown()});
    // This timeline takes no block of its own; the one that must end is the open one from the line
    // above. The layer is gone by 2 s, but the block stays until the light is back, before 3.1 s.
    stage.play(Block::None, Stage::endingCutScene());
    wait(2);
    EXPECT_EQ(scene().getObjectLayers().size(), below);
    EXPECT_TRUE(isBlocked());
    EXPECT_TRUE(barsHidden());
    wait(1.1f);
    EXPECT_FALSE(isBlocked());
    EXPECT_FALSE(barsHidden());
}
