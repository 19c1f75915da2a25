/*
 * Drives the scene's components as a player would, by taps, typed text and waiting, and checks
 * what they show, block and remember. Time is part of most cases: a wait lets letters fade in,
 * windows close or blocks end, so the seconds belong to what is tested. Several tests run a table
 * of cases through one body, where each turn has to begin from a known state.
 */
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "frontend/LineAt.h"
#include "host/Host.h"
#include "host/Settings.h"
#include "scene/ATTAlert.h"
#include "scene/EditBoxLayer.h"
#include "scene/EventListenerGesture.h"
#include "scene/IndicatorLayer.h"
#include "scene/KeyBoardLayer.h"
#include "scene/Narrated.h"
#include "scene/PageLayer.h"
#include "scene/SentenceLayer.h"

#include "DialogTest.h"

using namespace engine;
using ComponentTest = DialogTest;

namespace {

/// The letters of the pages within the node that are fully there.
std::string typed(const Node& node) {
    // Walks the tree in the order of the children. A letter that is still fading in adds nothing
    // of its own, so the result shows how far the narration has come at this moment.
    std::string letters;
    for (const Ref<Node>& child : node.children()) {
        const auto* letter = dynamic_cast<const Text*>(child.get());
        letters += letter && letter->opacity() == 255 ? letter->text() : typed(*child);
    }
    return letters;
}

// Stands in for an opening: it counts the calls of nextScene and notes close without passing it on
// to ObjectLayer, so that the test can read both afterwards.
class Story final : public ObjectLayer, public Narrated {
public:
    using ObjectLayer::close;
    int pictureCounter() const override { return picture; }
    void nextScene() override { ++picture; }
    void close() override { closed = true; }

    int picture = 1;
    bool closed = false;
};

} // namespace

TEST_F(ComponentTest, TheTextBoxTakesEightCharactersAndMirrorsThem) {
    const EditBoxLayer& box = scene().addChild(EditBoxLayer::create({300, 720, 300, 80}));
    tapOn(box);
    director().typeText("hot@spring");
    wait(0.1f);
    // Ten characters are typed and the first eight stay; the last two are dropped.
    EXPECT_EQ(box.textLabel->text(), "hot@spri");
}

TEST_F(ComponentTest, APageAdvancesByTheWidthOfItsLettersAndWraps) {
    const auto page = PageLayer::createWithText("a湯b@dropped\n" + std::string(120, 'x') + "@");
    const auto& groups = page->getLabel();
    ASSERT_EQ(groups.size(), 2U);
    ASSERT_EQ(groups[0].size(), 3U);
    // The "a" takes 11 and the "湯" 22, so the third letter stands at 33. What follows "@" on its
    // line belongs to no group.
    EXPECT_EQ(groups[0][1]->x(), 11);
    EXPECT_EQ(groups[0][2]->x(), 33);
    // At 11 each, letter 55 would begin at 605 and stands at 5, one row of 30 lower; letter 110
    // would begin at 1210 and stands at 10. So a wrap takes 600 off and carries the rest over,
    // instead of beginning at 0.
    EXPECT_EQ(groups[1][55]->position(), (Vec2{5, -30}));
    EXPECT_EQ(groups[1][110]->position(), (Vec2{10, -60}));
}

TEST_F(ComponentTest, MarkupMovesTheIndexPastItsTag) {
    const auto page = PageLayer::createWithText("");
    const std::pair<const char*, std::size_t> cases[] = {
        {"$color:Green$a", 11}, {"$size:30$a", 7}, {"$both:30Red$a", 10}, {"$size$", 7}, {"$color:Pink$", 0}};
    for (const auto& [text, expected] : cases) {
        std::size_t index = 0;
        // The index goes in as the tag's place and comes back changed. For the tags with a value
        // it rests on the value's last character: 11 is the "n" of Green, 7 the "0" of 30, 10 the
        // "d" of Red. The Pink tag leaves it at 0.
        page->customText(PageLayer::splitString(text), index);
        EXPECT_EQ(index, expected) << text;
    }
}

TEST_F(ComponentTest, NarrationWaitsAfterEachGroupAndGivesTheButtonsBack) {
    // Makes three pages, the middle one empty, and "@" halts the first after "ab" until a tap.
    // This is why one of the taps below yields an empty text before "k" comes.
    const auto window = SentenceLayer::createWithText("ab@\ncdefghij||k", "|");
    scene().addChild(window);
    const auto tapAndWait = [&](float seconds) {
        window->onTouchBegan();
        wait(seconds);
        return typed(*window);
    };
    wait(1);
    EXPECT_EQ(typed(*window), "ab");
    EXPECT_FALSE(scene().footer().isVisible());
    // After 0.12 seconds two more letters are fully there; the next tap comes while the group is
    // still being written.
    EXPECT_EQ(tapAndWait(0.12f), "abcd");
    EXPECT_EQ(tapAndWait(0.5f), "abcdefghij");
    EXPECT_EQ(tapAndWait(2), "");
    EXPECT_EQ(tapAndWait(2), "k");
    tapAndWait(0.6f);
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_TRUE(scene().footer().isVisible());
    EXPECT_FALSE(isBlocked());
}

TEST_F(ComponentTest, NarrationTurnsAndEndsAnOpening) {
    const auto story = make<Story>();
    // The test hands the story to no one: its place among the scene's object layers is the one
    // link between it and the window.
    scene().addObjectLayer(story);
    SentenceLayer& window = scene().addChild(SentenceLayer::createWithText("a|b", "|"));
    wait(1);
    window.onTouchBegan();
    wait(3.9f);
    // The picture has turned by now while touches are still blocked; the next page's letter is
    // looked for a second later.
    EXPECT_EQ(story->picture, 2);
    EXPECT_TRUE(isBlocked());
    wait(1);
    EXPECT_EQ(typed(window), "b");
    window.onTouchBegan();
    wait(3);
    window.onTouchBegan();
    EXPECT_TRUE(story->closed);
}

TEST_F(ComponentTest, TheKeypadClearsOnlyACompleteWrongEntry) {
    // Six digits are a complete entry. The seventh of "2846391" is ignored and the right entry
    // stays, while the wrong "284630" is cleared. In "<12345<7" the first step back meets an empty
    // entry, the second takes the 5, and the five digits left are incomplete and therefore stay.
    const std::pair<std::string_view, const char*> cases[] = {
        {"2846391", "284639"}, {"284630", ""}, {"<12345<7", "12347"}};
    for (const auto& [keys, kept] : cases) {
        KeyBoardLayer& keypad = scene().addChild(KeyBoardLayer::create());
        keypad.show();
        wait(0.3f);
        for (const char key : keys) {
            tapOn(part(keypad, key == '<' ? "key/back" : std::string("key/") + key));
        }
        tapOn(part(keypad, "key/ok"));
        wait(1.1f);
        EXPECT_EQ(keypad.entry(), kept);
        EXPECT_FALSE(keypad.isVisible());
    }
}

TEST_F(ComponentTest, TheConsentPromptTakesItsTapOnlyOnceItHasAppeared) {
    play(Language::Korean);
    const auto alert = ATTAlert::create();
    alert->show();
    alert->action();
    EXPECT_EQ(dynamic_cast<ImageView&>(part(*alert, "frame/image")).textureName(), "att_tressolin_ko.png");
    // The same tap is made twice: after 4 seconds it is too early and must change nothing, and
    // after about 4 more it counts.
    for (const bool appeared : {false, true}) {
        wait(4);
        tapOn(part(*alert, "frame/button"));
        wait(0.6f);
        EXPECT_EQ(DataManager::getInstance()->isShowLineAt(), appeared);
    }
}

TEST_F(ComponentTest, TheFollowPictureOpensItsPageOrWithoutOneClosesThePopup) {
    std::vector<std::string> opened;
    host::define(host::JUMP_URL, [&](const std::string& link) { opened.push_back(link); });
    for (const std::string link : {"https://follow.example/tressolin", ""}) {
        host::settings().links.follow = link;
        const auto popup = LineAt::create();
        scene().addChild(popup);
        wait(0.6f);
        tapOn(part(*popup, "frame/image"));
        wait(0.8f);
        // With a link the picture's tap leaves the popup open and the flag unset, and its close
        // button then does both; without a link the tap itself closes it.
        EXPECT_EQ(popup->parent() != nullptr, !link.empty()) << link;
        EXPECT_EQ(DataManager::getInstance()->isShowLineAt(), link.empty()) << link;
        if (popup->parent()) {
            tapOn(part(*popup, "frame/close"));
            wait(0.8f);
            EXPECT_EQ(popup->parent(), nullptr);
            EXPECT_TRUE(DataManager::getInstance()->isShowLineAt());
            // Takes the stored flag back, or the turn without a link would find it set already and
            // prove nothing.
            engine::store().setBool("line", false);
        }
    }
    host::settings().links.follow.clear();
    EXPECT_EQ(opened, std::vector<std::string>{"https://follow.example/tressolin"});
}

TEST_F(ComponentTest, TheIndicatorEndsOnlyItsOwnBlock) {
    IndicatorLayer& indicator = scene().addChild(IndicatorLayer::create());
    indicator.startAnimation();
    // A second start adds no second block: the one stop below is enough to let touches through
    // again.
    indicator.startAnimation();
    wait(0.2f);
    EXPECT_TRUE(isBlocked());
    indicator.stopAnimation();
    wait(0.5f);
    EXPECT_FALSE(isBlocked());
    EXPECT_EQ(indicator.opacity(), 0);

    // This block is not the indicator's, so a stop without a start before it must leave it
    // standing.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    indicator.stopAnimation();
    EXPECT_TRUE(isBlocked());
}

TEST_F(ComponentTest, ATouchBecomesOneGesture) {
    std::string seen;
    const auto model = EventListenerGesture::create();
    model->onTap = [&](Vec2) { seen += "tap"; };
    model->onLongTapBegan = [&](Vec2) { seen += "hold"; };
    model->onLongTapEnded = [&](Vec2) { seen += " end"; };
    // The direction's number picks the letter, with 1 for up to 4 for right; the dash fills place
    // 0.
    model->onSwipe = [&](EventListenerGesture::SwipeDirection way) { seen += "-UDLR"[static_cast<int>(way)]; };
    model->setSwipeThreshouldDistance(0);
    // The layer gets a clone, so the test also shows that the handlers set on the model are
    // carried over.
    scene().addChild(BaseLayer::create()).addChild(model->clone());

    // Even with a threshold of 0 a travel of 10.9 is a tap, and a swipe begins at 11. Equal travel
    // both ways, as in {-12, 12}, counts as sideways, and upward is positive. A finger held for
    // 0.2 seconds has become a hold, and moving it by 30 afterwards makes no swipe of it.
    const struct {
        float heldSeconds;
        Vec2 travel;
        const char* gesture;
    } cases[] = {{0, {10.9f, 0}, "tap"}, {0, {11, 0}, "R"},  {0, {-12, 12}, "L"},
                 {0, {5, 20}, "U"},      {0, {5, -20}, "D"}, {0.2f, {30, 0}, "hold end"}};
    for (const auto& [heldSeconds, travel, gesture] : cases) {
        seen.clear();
        const Vec2 start{320, 700};
        director().pointerDown(start);
        wait(heldSeconds);
        director().pointerMove(start + travel);
        director().step();
        director().pointerUp(start + travel);
        wait(0.3f);
        EXPECT_EQ(seen, gesture);
    }
}
