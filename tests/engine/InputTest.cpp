/*
 * Checks who receives touches, keys and typed text, and in what order they hear of it. Most
 * widgets here are pads of the same size laid over one another at INSIDE, so a tap there shows
 * which of them wins. Handlers and the edit box's delegate, which is the fixture itself, write
 * into notes, and a test compares the whole trace at its end. A missing word in that trace matters
 * as much as a present one, since it shows that an event was held back.
 */
#include "EngineTest.h"

#include "engine/EditBox.h"
#include "engine/Layout.h"
#include "engine/ScrollView.h"

namespace engine {
namespace {

// A picture of 150 pixels measures 100 units, so a pad centred here covers 0 to 100 both ways and
// leaves OUTSIDE free.
constexpr Vec2 INSIDE{50, 50};
constexpr Vec2 OUTSIDE{300, 300};

class Input : public EngineTest, public EditBoxDelegate {
protected:
    Widget& pad(Node& parent, const std::string& name) {
        Widget& widget = parent.addChild(make<ImageView>("a.png"));
        // A child's position counts from its parent's lower left corner, so a pad within a pad
        // covers exactly the same area.
        widget.setPosition(INSIDE);
        widget.setTouchEnabled(true);
        widget.onTap(note(name));
        return widget;
    }

    void notePhases(Widget& widget) {
        widget.onTouch([this](TouchPhase phase, const Touch&) {
            // The phase's value is the index, so these words must stand in the order of
            // TouchPhase.
            notes.push_back(Strings{"began", "moved", "ended", "cancelled"}[static_cast<std::size_t>(phase)]);
        });
    }

    EditBox& editBox() {
        auto& box = add<EditBox>(Size{100, 100}, "a.png");
        box.setPosition(INSIDE);
        box.setDelegate(this);
        return box;
    }

    // Steps after the moves but not after the release, so the caller decides when the end of the
    // touch is handled.
    void drag(Vec2 from, Vec2 stride, int strides) {
        game->pointerDown(from);
        for (int i = 1; i <= strides; ++i) {
            game->pointerMove(from + stride * static_cast<float>(i));
            step();
        }
        game->pointerUp(from + stride * static_cast<float>(strides));
    }

    void editBoxEditingDidBegin(EditBox&) override { notes.push_back("begin"); }
    void editBoxTextChanged(EditBox& box) override { notes.push_back(box.text()); }
    void editBoxEditingDidEnd(EditBox&) override { notes.push_back("end"); }
    void editBoxReturn(EditBox&) override { notes.push_back("return"); }
};

TEST_F(Input, TheTopmostTouchableWidgetAloneTakesATouch) {
    Widget& low = pad(scene(), "low");
    Widget& parent = pad(scene(), "parent");
    Widget& child = pad(parent, "child");
    add<ImageView>("a.png").onTap(note("untouchable"));
    // Full transparency does not keep a widget from being touched, but a scale of 0 does, and the
    // parent gets the next tap.
    child.setOpacity(0);
    tap(INSIDE);
    child.setScale(0);
    tap(INSIDE);
    child.setScale(1);
    // Hiding the parent hides the child with it, so the tap falls through to the low pad.
    parent.setVisible(false);
    tap(INSIDE);
    parent.setVisible(true);
    low.setGlobalZ(1);
    tap(INSIDE);
    pad(game->overlay(), "overlay");
    tap(INSIDE);
    EXPECT_EQ(notes, (Strings{"child", "parent", "low", "low", "overlay"}));
}

TEST_F(Input, LocalZOrdersSiblingsAndPutsNegativeOnesUnderTheParent) {
    Widget& parent = pad(scene(), "parent");
    Widget& under = pad(parent, "under");
    under.setLocalZ(-1);
    Widget& high = pad(parent, "high");
    high.setLocalZ(2);
    Widget& low = pad(parent, "low");
    tap(INSIDE);
    high.setVisible(false);
    tap(INSIDE);
    high.setVisible(true);
    // Setting the order again puts it above siblings of the same order, so it now beats the low
    // pad, although that was added later.
    high.setLocalZ(0);
    tap(INSIDE);
    high.setVisible(false);
    low.setVisible(false);
    tap(INSIDE);
    parent.setTouchEnabled(false);
    tap(INSIDE);
    EXPECT_EQ(notes, (Strings{"high", "low", "high", "parent", "under"}));
}

TEST_F(Input, AClaimedTouchStaysWithItsWidget) {
    Widget& widget = pad(scene(), "replaced");
    // The touch handler takes the place of the tap: "replaced" is never noted, not even when the
    // touch ends on the widget.
    notePhases(widget);
    // Ends at (150, 50), off the widget, which is why the touch is cancelled and not ended.
    drag(INSIDE, {100, 0}, 1);
    step();
    EXPECT_EQ(takeNotes(), (Strings{"began", "moved", "cancelled"}));

    game->pointerDown(INSIDE);
    step();
    // Once it has the touch, the widget keeps it though hidden, disabled and covered.
    widget.setVisible(false);
    widget.setTouchEnabled(false);
    pad(scene(), "cover");
    game->pointerMove({51, 50});
    // Two moves before the same step are reported as one.
    game->pointerMove({52, 50});
    game->pointerUp({52, 50});
    step();
    EXPECT_EQ(takeNotes(), (Strings{"began", "moved", "ended"}));
}

TEST_F(Input, AHandlerMayReplaceItselfAndRemoveItsWidget) {
    Widget& widget = pad(scene(), "");
    widget.addChild(make<Mortal<>>(note("destroyed")));
    // The handler throws itself away while it runs, yet its captured word must stay readable until
    // it returns. Forty characters are more than common strings store inline, so a word freed too
    // early would be likely to show.
    widget.onTap([&, word = std::string(40, 'x')] {
        widget.onTap(note("second"));
        widget.removeFromParent();
        notes.push_back(word);
    });
    // Falls due in the second step of the tap, the one that removes the widget, and shows that the
    // widget is destroyed before that step's timers run.
    scene().after(2 / 60.0f, note("timer"));
    tap(INSIDE);
    EXPECT_EQ(notes, (Strings{std::string(40, 'x'), "destroyed", "timer"}));
}

TEST_F(Input, AFadeCancelsTheTouchAndTakesNoOther) {
    notePhases(pad(scene(), ""));
    game->pointerDown(INSIDE);
    step();
    const auto next = make<Scene>();
    pad(*next, "new");
    game->replaceScene(next, 1, BLACK);
    // The 31 taps take 62 steps, just over the fade's one second, so the last one alone reaches
    // the new scene.
    for (int i = 0; i < 31; ++i) {
        tap(INSIDE);
    }
    EXPECT_EQ(notes, (Strings{"began", "cancelled", "new"}));
}

TEST_F(Input, AKeyTapsItsButtonOnlyWhereAFingerWouldReachIt) {
    // In view: a finger cannot reach the band that the screen cuts off.
    constexpr Vec2 IN_VIEW{100, 600};
    // Its name never appears in the notes: a key whose button is hidden or disabled does not tap
    // what lies beneath.
    pad(scene(), "under").setPosition(IN_VIEW);
    Widget& button = pad(scene(), "button");
    button.setPosition(IN_VIEW);
    game->setKeyButtons([&](Key key) { return key == Key::Back ? &button : nullptr; });
    const auto press = [&](Key key) {
        game->pressKey(key);
        step();
        step();
    };
    game->pressKey(Key::Back);
    step();
    EXPECT_TRUE(notes.empty()) << "the finger is lifted in the next step";
    step();
    press(Key::Left);
    button.setVisible(false);
    press(Key::Back);
    button.setVisible(true);
    button.setTouchEnabled(false);
    press(Key::Back);
    button.setTouchEnabled(true);
    Widget& cover = pad(scene(), "cover");
    cover.setPosition(IN_VIEW);
    press(Key::Back);
    cover.removeFromParent();
    press(Key::Back);
    // At a height of 50 the middle of the button lies in the band of about 124 units that is cut
    // off, so the key does nothing.
    button.setPosition(INSIDE);
    press(Key::Back);
    EXPECT_EQ(notes, (Strings{"button", "button"}));
}

TEST_F(Input, EnterEndsTheBoxThatHasTheKeyboardAndElseTapsItsButton) {
    EditBox& box = editBox();
    Widget& button = pad(scene(), "button");
    button.setPosition(OUTSIDE);
    game->setKeyButtons([&](Key key) { return key == Key::Enter ? &button : nullptr; });
    tap(INSIDE);
    // The first press ends the editing and goes no further; the second finds no box with the
    // keyboard and taps the button.
    for (int press = 0; press < 2; ++press) {
        game->pressKey(Key::Enter);
        step();
        step();
    }
    EXPECT_EQ(notes, (Strings{"begin", "end", "return", "button"}));
    EXPECT_FALSE(box.isEditing());
}

TEST_F(Input, AnEditBoxCountsCharactersAndComposes) {
    EditBox& box = editBox();
    box.setMaxLength(3);
    tap(INSIDE);
    EXPECT_EQ(fake.keyboard, (Rect{0, 0, 100, 100}));
    game->typeText("a");
    // Text being composed shows in the label but is not yet part of the box's text, so no change
    // is noted, and the Backspace that follows leaves the "a" alone.
    game->composeText("ゆ");
    game->pressKey(Key::Backspace);
    step();
    EXPECT_EQ(box.label().text(), "aゆ");
    // With "a" there is room for two more of the three characters, so the last one is dropped.
    game->typeText("温泉宿");
    game->pressKey(Key::Backspace);
    game->pressKey(Key::Enter);
    // Comes after Enter in the same step and is ignored, because the box has already given up the
    // keyboard.
    game->typeText("late");
    step();
    EXPECT_EQ(notes, (Strings{"begin", "a", "a温泉", "a温", "end", "return"}));
    EXPECT_FALSE(fake.keyboard);
}

TEST_F(Input, AHiddenEditBoxTakesDigitsUntilATouchElsewhere) {
    EditBox& box = editBox();
    box.setInputMode(EditBox::InputMode::Numeric);
    box.setVisible(false);
    box.beginEditing();
    // The full-width digit is turned into a plain 2, while the letter and the minus sign are
    // dropped.
    game->typeText("1a２-");
    tap(OUTSIDE);
    EXPECT_EQ(notes, (Strings{"begin", "12", "end", "return"}));
}

TEST_F(Input, ARemovedEditBoxGivesUpTheKeyboard) {
    EditBox& box = editBox();
    box.beginEditing();
    box.removeFromParent();
    game->typeText("x");
    tap(OUTSIDE);
    // Removal is silent: the delegate hears neither of an end nor of a return.
    EXPECT_EQ(notes, Strings{"begin"});
    EXPECT_FALSE(fake.keyboard);
}

TEST_F(Input, AListGlidesWithinItsContentAndClipsTouches) {
    // The list shows heights 500 to 600. Its strip is 500 high and begins 400 below the list's
    // lower edge, so the container can move from 0, the top of the strip, to 400, its bottom.
    put("List.csb", R"({"children": [{"name": "list", "kind": "list", "size": [100, 100], "position": [50, 550],
        "children": [{"name": "strip", "size": [100, 500], "anchor": [0, 0], "position": [0, -400]}]}]})");
    Node& root = scene().addChild(loadLayout("List.csb"));
    auto& list = root.child<ListView>("list");
    // Moves the finger by (30, 50) in all; the list follows it vertically only, then glides on
    // after the release.
    drag({50, 510}, {3, 5}, 10);
    EXPECT_EQ(list.container().position(), (Vec2{0, 50}));
    step(120);
    EXPECT_GT(list.container().y(), 70);
    EXPECT_LT(list.container().y(), 200);
    // Pulls 600 downwards, far beyond the top of the strip, from where the list must come back to
    // 0.
    drag({50, 590}, {0, -60}, 10);
    step(120);
    EXPECT_NEAR(list.container().y(), 0, 0.001);

    root.child<Widget>("list/strip").setTouchEnabled(true);
    // The strip does reach down to this point, but the list cuts it off at 500.
    EXPECT_TRUE(game->nodesAt({50, 400}).empty());
    list.jumpToBottom();
    EXPECT_NEAR(list.container().y(), 400, 0.001);
}

} // namespace
} // namespace engine
