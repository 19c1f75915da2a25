/*
 * Opens item close-ups as a player would, by taps and drags on the bar and the window, and checks
 * their timing, geometry and use of memory. Items must be in the inventory through play() before
 * lookAt() can open them. Picture lifetimes are watched through weak pointers, which do not keep a
 * texture alive themselves. The phone's lock is tested twice, once by the geometry of its dots and
 * once by tracing the pattern.
 */
#include "engine/Layout.h"
#include "engine/TextureCache.h"
#include "items/ItemsTest.h"
#include "items/Phone.h"
#include "scene/TutorialStep.h"

#include <algorithm>

using namespace engine;
using ItemCloseUpTest = ItemsTest;

namespace {

/// The phone's own pictures under the node.
void gatherPictures(const Node& node, std::vector<std::weak_ptr<Texture>>& pictures) {
    // Keeps only a weak pointer from the cache's answer. A picture used by several nodes is
    // entered once for each, which does no harm since the tests look for none left alive.
    if (const auto* image = dynamic_cast<const ImageView*>(&node);
        image && image->textureName().starts_with("Phone/")) {
        pictures.emplace_back(textures().get(image->textureName()));
    }
    for (const auto& child : node.children()) {
        gatherPictures(*child, pictures);
    }
}

} // namespace

TEST_F(ItemCloseUpTest, TutorialWindowCannotBeClosedUntilTheScrewdriverIsWhole) {
    play();
    inventory().addItem(Items::TutorialBit, false);
    TutorialStep::count = TutorialStep::COMBINING;
    inventory().addItem(Items::TutorialHandle, true);
    wait(0.4f);
    tapSlot(Items::TutorialBit);
    tapSlot(Items::TutorialBit);
    wait(1);
    EXPECT_EQ(shown("close"), nullptr);

    dragTo(Items::TutorialBit, WINDOW_CENTER);
    release();
    wait(2);
    EXPECT_EQ(TutorialStep::count, TutorialStep::COMBINING + 1);
    EXPECT_EQ(shown("driver")->opacity(), 255);
    // The two parts have become one item.
    EXPECT_EQ(inventory().getCurrentItemCount(), 1);
    EXPECT_NE(shown("close"), nullptr);
}

TEST_F(ItemCloseUpTest, RemoteCutsInBehindBlackAndIsUsedUpByThen) {
    // Runs at the moment the cut-in is built, so these checks see the state behind the full cover:
    // the remote must already be used up.
    airconCutIn = [] {
        EXPECT_TRUE(used(Items::Remote));
        EXPECT_EQ(GameScene::current()->whiteImage().opacity(), 255);
        return make<ObjectLayer>();
    };
    play({Items::Remote, Items::Batteries});
    inventory().removeItem(Items::Batteries, true);
    lookAt(Items::Remote);
    tap(WINDOW_CENTER);
    // The header comes back between 10.9 and 11.1 s, so the two waits hold the length of the whole
    // cut-in to within 0.2 s.
    wait(10.9f);
    EXPECT_EQ(GameScene::current()->getObjectLayers().size(), 2);
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
    EXPECT_EQ(shown("header"), nullptr);
    wait(0.2f);
    EXPECT_NE(shown("header"), nullptr);
}

TEST_F(ItemCloseUpTest, RemoteWithoutACutInStillStartsTheAircon) {
    play({Items::Remote, Items::Batteries});
    inventory().removeItem(Items::Batteries, true);
    lookAt(Items::Remote);
    tap(WINDOW_CENTER);
    wait(4.1f);
    EXPECT_TRUE(used(Items::Remote) && done(Conditions::AirconStarted));
    EXPECT_NE(shown("header"), nullptr);
}

TEST_F(ItemCloseUpTest, TunerFollowsTheChord) {
    play({Items::Tuner});
    lookAt(Items::Tuner);
    // The window's last child. It is kept by reference because the same view changes its texture
    // as the chord changes.
    const auto& tuner = dynamic_cast<ImageView&>(*shown("itemViewLayer")->children().back());
    ItemManager::setChordSource([] { return 1; });
    wait(0.1f);
    EXPECT_EQ(tuner.textureName(), "Tuner2.png");
    ItemManager::setChordSource([] { return 0; });
    wait(0.1f);
    EXPECT_EQ(tuner.textureName(), "Tuner.png");
}

// The drop square of the window, and the trace's reach in the phone, are reckoned from these.
TEST_F(ItemCloseUpTest, WindowAndPhoneScreenKeepTheirPlaces) {
    play({Items::Phone});
    lookAt(Items::Phone);
    const auto worldBox = [](const Node& node) {
        return node.toWorld().bounds({0, 0, node.size().width, node.size().height});
    };
    EXPECT_EQ(worldBox(*shown("itemViewLayer")), (Rect{70, 442, 500, 500}));
    tap(WINDOW_CENTER);
    const Node& phone = *shown("Phone");
    // Both boxes share the centre (320, 692): 442 + 250 and 192 + 500. The phone is twice as tall
    // and reaches 250 beyond the window above and below.
    EXPECT_EQ(worldBox(phone), (Rect{70, 192, 500, 1000}));

    const Node& lock = phone.child("lock_disp");
    const auto dot = [&](int number) { return lock.child(std::to_string(number)).position(); };
    for (int one = 1; one <= 9; ++one) {
        for (int other = one + 1; other <= 9; ++other) {
            EXPECT_GE((dot(one) - dot(other)).length(), 100) << one << ", " << other;
        }
    }
    for (const auto& pattern : {Phone::PASSWORD, Phone::PASSWORD_REVERS}) {
        for (std::size_t stroke = 1; stroke < pattern.size(); ++stroke) {
            const Vec2 from = dot(pattern[stroke - 1]);
            const Vec2 along = dot(pattern[stroke]) - from;
            // Dots up to the end of this stroke are already joined, so only later ones can be
            // caught too early.
            for (std::size_t later = stroke + 1; later < pattern.size(); ++later) {
                const Vec2 away = dot(pattern[later]) - from;
                // Place of the point on the stroke nearest to the later dot, from 0 at its start
                // to 1 at its end; the clamp keeps it off the line's extension. For a stroke of
                // (200, 0) and a dot at (100, 60), t = 20000 / 40000 = 0.5 and the distance is 60.
                const float t =
                    std::clamp((away.x * along.x + away.y * along.y) / (along.length() * along.length()), 0.f, 1.f);
                EXPECT_GE((away - along * t).length(), Phone::DOT_REACH)
                    << pattern[stroke - 1] << " to " << pattern[stroke] << " passes " << pattern[later];
            }
        }
    }
}

// The phone's screens are many and large: they are not to stay in memory under the next close-up.
TEST_F(ItemCloseUpTest, ClosedWindowLetsItsPicturesGo) {
    play({Items::Phone});
    lookAt(Items::Phone);
    std::vector<std::weak_ptr<Texture>> pictures;
    gatherPictures(*shown("itemViewLayer"), pictures);
    // Without enough pictures gathered, the count of zero below would prove nothing.
    ASSERT_GT(pictures.size(), 10);
    closeWindow();
    wait(0.1f);
    EXPECT_EQ(std::ranges::count_if(pictures, [](const auto& picture) { return !picture.expired(); }), 0);
}

TEST_F(ItemCloseUpTest, UsedUpItemsPictureGoesWhenAWindowOpens) {
    play({Items::Sponge, Items::Spray});
    const std::weak_ptr<Texture> sponge = textures().get(ItemManager::getInstance()->getItemFileName(Items::Sponge));
    inventory().removeItem(Items::Sponge, true);
    wait(0.1f);
    // Using the item up does not drop its texture by itself; opening the next window does.
    ASSERT_FALSE(sponge.expired());
    lookAt(Items::Spray);
    EXPECT_TRUE(sponge.expired());
}

// The night's phone never shows the morning's mail box or the evening's scanner, and is not to hold their pictures.
TEST_F(ItemCloseUpTest, NightPhoneHoldsNoPicturesOfOtherChaptersScreens) {
    play({Items::Phone});
    std::vector<std::weak_ptr<Texture>> pictures;
    {
        // The scope lets the layout go before the phone is opened, since its nodes would otherwise
        // hold the very pictures being watched.
        const Ref<Node> layout = loadLayout(Phone::LAYER_NAME);
        gatherPictures(layout->child("Phone/mail"), pictures);
        gatherPictures(layout->child("Phone/scan"), pictures);
    }
    ASSERT_GT(pictures.size(), 1);
    lookAt(Items::Phone);
    EXPECT_EQ(std::ranges::count_if(pictures, [](const auto& picture) { return !picture.expired(); }), 0);
}

// A stroke that passed within reach of a dot that comes later would join it, and the lock would stay shut.
TEST_F(ItemCloseUpTest, PhonePatternCanBeTracedSlowlyFromEitherEnd) {
    play({Items::Phone});
    for (const auto& pattern : {Phone::PASSWORD, Phone::PASSWORD_REVERS}) {
        // The first round leaves the phone unlocked, so the condition is reset to bring the lock
        // back for the reversed pattern.
        Condition::createWithId(std::to_string(static_cast<int>(Conditions::PhoneUnlocked))).reset();
        lookAt(Items::Phone);
        tap(WINDOW_CENTER);
        const Node& lock = *shown("lock_disp");
        // Takes a place in the pattern, not a dot's number: pattern[place] is the number that
        // names the node.
        const auto dot = [&](std::size_t place) { return centerOf(lock.child(std::to_string(pattern[place]))); };
        press(dot(0));
        for (std::size_t place = 1; place < pattern.size(); ++place) {
            EXPECT_GE((dot(place) - dot(place - 1)).length(), 100);
            // Fifty small moves per stroke, so the finger passes everything on the way as a slow
            // trace would, and does not jump from dot to dot.
            for (int step = 1; step <= 50; ++step) {
                move(mix(dot(place - 1), dot(place), static_cast<float>(step) / 50));
            }
        }
        release();
        EXPECT_TRUE(done(Conditions::PhoneUnlocked));
        wait(2);
        closeWindow();
    }
}

TEST(MailAddressTest, FiveSpellingsAreAccepted) {
    // Lower case and a capital first letter each pass with or without one trailing space; all
    // capitals pass only without it. That makes 2 * 2 + 1 = 5.
    for (const char* typed : {"inn@yu.spa", "inn@yu.spa ", "Inn@yu.spa", "Inn@yu.spa ", "INN@YU.SPA"}) {
        EXPECT_TRUE(Phone::isMailAddress(typed)) << typed;
    }
    for (const char* typed : {"", " ", "I", "INN@YU.SPA ", "inn@yu.spa  ", " inn@yu.spa", "iNn@yu.spa", "inn@yu.sp"}) {
        EXPECT_FALSE(Phone::isMailAddress(typed)) << typed;
    }
}
