/*
 * Steps the engine by hand and checks what actions, timers, updates, fades and contacts have done
 * by an exact step. One step is 1/60 s, so 0.7 s is 42 steps, and the bounds in the tests are
 * counted out that way. Callbacks made by note() add to the fixture's notes, which takeNotes()
 * hands over and empties, so the order of events is compared as one list.
 */
#include "EngineTest.h"

namespace engine {
namespace {

using Time = EngineTest;

TEST_F(Time, ActionsEndExactlyOnTheirTargets) {
    Node& node = add();
    node.setOpacity(100);
    node.setRotation(350);
    node.run(act::easeInOut(act::together({act::scaleTo(0.37f, 1.0355f), act::fadeIn(0.41f), act::rotateBy(0.11f, 400),
                                           act::moveTo(0.23f, {0.1f, -7.3f}), act::tintTo(0, BLACK)}),
                            3));
    // The longest part, the 0.41 s fade, takes 24.6 steps, so step 12 falls inside it and step 25
    // past its end. The turn is relative and not wrapped at 360: 350 + 400 = 750.
    step(12);
    EXPECT_GT(node.opacity(), 100);
    EXPECT_LT(node.opacity(), 255);
    step(13);
    EXPECT_EQ(node.scale(), 1.0355f);
    EXPECT_EQ(node.opacity(), 255);
    EXPECT_EQ(node.rotation(), 750);
    EXPECT_EQ(node.position(), (Vec2{0.1f, -7.3f}));
    EXPECT_EQ(node.color(), BLACK);
    EXPECT_FALSE(node.hasActions());
}

TEST_F(Time, RelativeMovesAddUpExactly) {
    Node& node = add();
    node.setPosition({1008, 3});
    node.run(act::easeOut(act::moveBy(0.7f, {-1008, 10})));
    step(7);
    // The first move is 7 steps into its 42, so both actions shift the node at once and neither
    // may overwrite the other's share. Five rounds of 0.2 s fill the 60 steps: x gains 5 * (33.3 -
    // 33.3) = 0, and y ends at 3 + 10 + 5 = 18.
    node.run(act::repeat({act::moveBy(0.13f, {33.3f, 1}), act::bezierBy(0.07f, {5, 9}, {1, 2}, {-33.3f, 0})}, 5));
    step(60);
    EXPECT_EQ(node.position(), (Vec2{0, 18}));
}

TEST_F(Time, TimersFireByDueTimeThenByStart) {
    add().after(0.7f, note("first"));
    add().run({act::delay(0.5f), act::delay(0.2f), act::call(note("sequence"))});
    Node& chained = add();
    // Due at 18.3 steps, this fires in step 19, at 0.317 s. The inner timer must count from 0.305
    // s, when the outer was due: that gives 0.7 s, step 42, while counting from 0.317 s would give
    // step 43.
    chained.after(0.305f, [&] { chained.after(0.395f, note("chained")); });
    add().after(0.695f, note("earlier"));
    step(41);
    EXPECT_EQ(takeNotes(), Strings{});
    EXPECT_TRUE(chained.hasActions());
    step();
    EXPECT_EQ(takeNotes(), (Strings{"earlier", "first", "sequence", "chained"}));
}

TEST_F(Time, AnEaseWarpsAWholeSequence) {
    Node& node = add();
    node.run(act::easeIn({act::moveBy(0.25f, {25, 0}), act::call(note("quarter")), act::moveBy(0.75f, {75, 0})}));
    for (int i = 1; i <= 60; ++i) {
        step();
        // Progress is the square of time, so x = 100 * (i / 60)^2 = i * i / 36. The call, a
        // quarter into the sequence, is reached at half the time, step 30.
        EXPECT_NEAR(node.x(), i * i / 36.0, 0.001);
        EXPECT_EQ(notes.size(), i >= 30 ? 1u : 0u);
    }
}

TEST_F(Time, EndlessActionsDoNotHangAStep) {
    Node& node = add();
    node.run({act::forever({act::delay(0.1f), act::call(note("beat"))})});
    int polls = 0;
    const Callback poll = [&] {
        ++polls;
        node.after(0, poll);
    };
    poll();
    step(60);
    EXPECT_EQ(notes.size(), 10u);
    // One direct call, then one in each of the 60 steps.
    EXPECT_EQ(polls, 61);
    EXPECT_THROW(act::sequence({act::delay(1), act::forever(act::delay(1))}), Error);
}

TEST_F(Time, WhatMovesForeverMovesOnEveryOtherStepAndOthersOnEach) {
    Node& endless = add();
    Node& once = add();
    endless.run(act::forever({act::rotateBy(0.5f, 90), act::call(note("round"))}));
    once.run(act::rotateBy(0.5f, 90));
    std::vector<float> endlessTurns;
    std::vector<float> turns;
    std::vector<std::size_t> rounds;
    for (std::size_t i = 0; i < 60; ++i) {
        step(1);
        endlessTurns.push_back(endless.rotation());
        turns.push_back(once.rotation());
        if (!takeNotes().empty()) {
            rounds.push_back(i);
        }
    }
    for (std::size_t i = 1; i < 29; ++i) {
        EXPECT_NE(turns[i], turns[i - 1]) << i;
        // Ahead rather than behind.
        EXPECT_GE(endlessTurns[i], turns[i]) << i;
        if (i > 1) {
            // Of two neighbouring steps exactly one changes the angle, so moving and holding still
            // alternate strictly.
            EXPECT_NE(endlessTurns[i] == endlessTurns[i - 1], endlessTurns[i - 1] == endlessTurns[i - 2]) << i;
        }
    }
    EXPECT_EQ(turns[29], 90);
    // Its callbacks keep their times, and each round ends on its target.
    EXPECT_EQ(rounds, (std::vector<std::size_t>{29, 59}));
    EXPECT_GE(endlessTurns[29], 90);
    EXPECT_LE(endlessTurns[28], 90);
}

TEST_F(Time, ActionsWaitForTheSceneRunHiddenAndDieOnRemoval) {
    const auto parent = make<Node>();
    Node& child = parent->addChild(make<Node>());
    child.setVisible(false);
    child.after(0.1f, note("waited"));
    child.after(0.2f, note("dead"));
    step(30);
    scene().addChild(parent);
    step(5);
    EXPECT_EQ(notes, Strings{});
    // The 30 steps outside the scene did not count, so this is the sixth and reaches 0.1 s.
    // Removal then drops the 0.2 s timer for good, though the node itself lives on in parent.
    step();
    parent->removeFromParent();
    scene().addChild(parent);
    step(30);
    EXPECT_EQ(notes, Strings{"waited"});
}

TEST_F(Time, ACallbackMayStopItsOwnAction) {
    Node& node = add();
    const auto restart = [&] {
        node.stopAllActions();
        node.after(0.1f, note("restarted"));
    };
    node.run(act::moveTo(1, {60, 0}));
    // Stopping also cuts off the sequence that is making the call, so "stopped" is never noted,
    // while the timer set afterwards survives. The move halts after 0.1 s, at about 6 of its 60
    // units.
    node.run({act::delay(0.1f), act::call(restart), act::call(note("stopped"))});
    step(60);
    EXPECT_EQ(notes, Strings{"restarted"});
    EXPECT_LT(node.x(), 7);
}

TEST_F(Time, ARemovedNodeOutlivesItsCallbackButNotTheNextTimer) {
    Node& node = add<Mortal<>>([&] {
        notes.push_back("destroyed");
        scene().after(0, note("from the destructor"));
    });
    node.after(0.1f, [&] {
        node.removeFromParent();
        notes.push_back("alive");
    });
    // Due at the same moment as the node's own timer, yet the node has to be destroyed between the
    // two, as soon as its callback returns.
    scene().after(0.1f, note("next"));
    step(6);
    EXPECT_EQ(notes, (Strings{"alive", "destroyed", "next", "from the destructor"}));
}

TEST_F(Time, SchedulingAgainChangesOnlyTheInterval) {
    struct Counter : Node {
        void update(float) override { ++count; }
        int count = 0;
    };
    auto& counter = add<Counter>();
    counter.scheduleUpdate(1, 0.5f);
    step(20);
    // The 0.5 s delay from the first call still holds and the 9 is ignored: the first update comes
    // at step 30, then ten more in 60 steps at the new 0.1 s interval.
    counter.scheduleUpdate(0.1f, 9);
    step(10);
    EXPECT_EQ(counter.count, 1);
    step(60);
    EXPECT_EQ(counter.count, 11);
    counter.scheduleUpdate();
    step(4);
    counter.unscheduleUpdate();
    step(4);
    EXPECT_EQ(counter.count, 15);
}

TEST_F(Time, BothScenesRunDuringAFade) {
    add<Mortal<>>(note("old gone")).after(0.9f, note("old timer"));
    const auto next = make<Scene>();
    next->after(0.1f, note("new timer"));
    scene().after(0, [&] { game->replaceScene(next, 1, WHITE); });
    step(30);
    EXPECT_EQ(game->frame().back().opacity, 255);
    step(30);
    // The old timer fires at 0.9 s, well after the cover was opaque at half time, so the old scene
    // keeps running until the fade is over.
    EXPECT_EQ(notes, (Strings{"new timer", "old timer", "old gone"}));
    EXPECT_FALSE(game->isChangingScene());
}

TEST_F(Time, ASecondFadeGoesOnFromWhatIsShown) {
    for (const int stepsBetween : {15, 45}) {
        game->runScene(make<Mortal<Scene>>(note("first")));
        step();
        game->replaceScene(make<Mortal<Scene>>(note("second")), 1, BLACK);
        step(stepsBetween);
        const DrawList before = game->frame();
        game->replaceScene(make<Scene>(), 2, BLACK);
        EXPECT_EQ(game->frame(), before);
        // After 15 or 45 steps of a 1 s fade the cover is half way. A 2 s fade gets there in 30 of
        // its 120 steps, so going on from that point leaves 90. The scene not on show is the first
        // to go.
        step(90);
        EXPECT_EQ(takeNotes(), stepsBetween < 30 ? (Strings{"second", "first"}) : (Strings{"first", "second"}));
    }
}

TEST_F(Time, DestructorsCanSaveWhenTheDirectorEnds) {
    add<Mortal<>>([] { store().setInt("saved", 7); });
    // Replacing the Director destroys the old one first, so the value is read back through its
    // successor on the same folder.
    game.emplace(fake, Director::Setup{folder, folder, 1});
    EXPECT_EQ(store().getInt("saved"), 7);
}

TEST_F(Time, CirclesReportEachContactOnce) {
    Node& ball = add();
    Node& peg = add();
    peg.setX(100);
    peg.setScale(2);
    scene().addCircle(ball, {10, 1, 2});
    scene().addCircle(peg, {10, 2, 1});
    // Covers the ball and accepts its category 1, but the ball's mask 2 leaves out category 4.
    // Both sides have to agree, so no contact comes of it.
    scene().addCircle(add(), {500, 4, 1});
    int contacts = 0;
    scene().onContactBegin([&](const Contact& contact) {
        EXPECT_EQ(contact.categoryA | contact.categoryB, 3u);
        if (++contacts == 2) {
            contact.b.removeFromParent();
        }
    });
    // The peg's scale doubles its radius, so the circles touch at 10 + 20 = 30: x = 69 is 31 away,
    // x = 71 is 29. Staying in touch at 90 adds nothing; parting and returning counts again, until
    // the second contact removes a node.
    for (const auto& [x, expected] :
         {std::pair{69.f, 0}, {71.f, 1}, {90.f, 1}, {0.f, 1}, {90.f, 2}, {0.f, 2}, {90.f, 2}}) {
        ball.setX(x);
        step();
        EXPECT_EQ(contacts, expected) << x;
    }
}

} // namespace
} // namespace engine
