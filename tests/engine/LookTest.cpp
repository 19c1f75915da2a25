/*
 * Checks what ends up on the screen and what is reported when something cannot be shown. Most
 * tests build a few nodes or write a small content file, then look at the commands of the
 * director's frame, which carry the final place, colour and opacity, and not at pixels. The
 * expected numbers follow from the sizes that FakeBackend gives to pictures and letters. Tests
 * that provoke an error in the log must take it out again, or the fixture fails them at the end.
 */
#include "EngineTest.h"

#include "engine/Layout.h"
#include "engine/ParticleSystem.h"
#include "engine/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

using Look = EngineTest;

/// Five characters to a line.
Strings linesOf(std::string_view text) {
    Strings lines;
    for (const TextLayout::Line& line : TextLayout::wrap(text, "font", 10, 50).lines) {
        lines.push_back(line.text);
    }
    return lines;
}

// Returns an empty string if nothing is thrown. An exception of another type passes through and
// fails the test.
std::string errorOf(const Callback& work) {
    try {
        work();
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

TEST_F(Look, OpacityAndTintCascadeUnlessSwitchedOff) {
    Node& parent = add();
    Node& child = parent.addChild(make<ImageView>("a.png"));
    parent.setOpacity(51);
    parent.setColor({255, 0, 0});
    child.setOpacity(100);
    // 100 * 51 / 255 = 20: the parent's opacity scales the child's.
    EXPECT_EQ(game->frame().at(0).opacity, 20);
    EXPECT_EQ(game->frame().at(0).color, (Color{255, 0, 0}));
    // The cascade is worked out for the frame alone; the child's own values stay as they were set.
    EXPECT_EQ(child.opacity(), 100);
    EXPECT_EQ(child.color(), WHITE);
    parent.setCascadeOpacity(false);
    parent.setCascadeColor(false);
    EXPECT_EQ(game->frame().at(0).opacity, 100);
    EXPECT_EQ(game->frame().at(0).color, WHITE);
}

TEST_F(Look, RotationIsClockwiseAboutTheAnchor) {
    Node& node = add<ImageView>("a.png");
    node.setRotation(90);
    // The point is the middle of the upper edge, 50 above the anchor at (50, 50). A quarter turn
    // clockwise takes it 50 to the right of the anchor, which stands at the origin.
    EXPECT_LT((node.toWorld().apply({50, 100}) - Vec2{50, 0}).length(), 0.001);
}

// A picture drawn pointing right, or straight down, is turned by the rotation to point along each direction.
TEST_F(Look, RotationAlongADirectionPointsThePictureThatWay) {
    Node& node = add();
    for (const float rest : {0.0f, 90.0f}) {
        // The rest angle says how far clockwise from pointing right the picture was drawn, so 90
        // is straight down.
        const Vec2 drawn = rest == 0 ? Vec2{1, 0} : Vec2{0, -1};
        for (const Vec2 direction : {Vec2{3, 4}, Vec2{-3, 4}, Vec2{-3, -4}, Vec2{3, -4}, Vec2{0, 5}, Vec2{-5, 0}}) {
            const float rotation = rotationAlong(direction, rest);
            EXPECT_GE(rotation, 0);
            EXPECT_LT(rotation, 360);
            node.setRotation(rotation);
            // The difference of two points leaves the turn alone, whatever place the node has.
            const Vec2 pointed = node.toWorld().apply(drawn) - node.toWorld().apply({});
            // All the directions are 5 long, so the unit vector is stretched by 5 before it is
            // compared.
            EXPECT_LT((pointed * 5 - direction).length(), 0.001)
                << direction.x << ", " << direction.y << " from " << rest;
        }
    }
}

TEST_F(Look, ThePolicyCropsTheDesignAreaOrShowsAllOfIt) {
    game->setDesignResolution({720, 1480}, ResolutionPolicy::NoBorder);
    // At a scale of 360 / 720 = 0.5 the view is 1280 units high. Of the 1480 designed, 200 are cut
    // off, half of them below, so the visible part begins at 100.
    EXPECT_EQ(game->visibleRect(), (Rect{0, 100, 720, 1280}));
    game->setDesignResolution({720, 1080}, ResolutionPolicy::ShowAll);
    // The whole design of 1080 fits into the same 1280 units, and the 200 to spare are split,
    // which puts the lower edge at -100.
    EXPECT_EQ(game->visibleRect(), (Rect{0, -100, 720, 1280}));
}

TEST_F(Look, ANineSliceKeepsItsCorners) {
    auto& image = add<ImageView>("a.png");
    image.setNineSlice({.left = 10, .top = 20, .right = 30, .bottom = 40});
    image.setSize({400, 300});
    const auto pieces = drawn<DrawImage>();
    ASSERT_EQ(pieces.size(), 9u);
    // The corner keeps its 30 x 20 at any size of the image: 400 - 30 = 370 and 300 - 20 = 280.
    const auto topRight = std::ranges::find(pieces, Rect{370, 280, 30, 20}, &DrawImage::target);
    ASSERT_NE(topRight, pieces.end());
    // The source is given in parts of the picture, which is 100 units wide and high, and counts
    // from below: 1 - 30 / 100 and 1 - 20 / 100.
    EXPECT_FLOAT_EQ(topRight->source.x, 0.7f);
    EXPECT_FLOAT_EQ(topRight->source.y, 0.8f);
}

TEST_F(Look, AButtonShowsThatItIsPressed) {
    auto& button = add<Button>();
    button.setSize({100, 100});
    button.setPosition({300, 600});
    // Without a picture of its own for the pressed state, the button must still look different.
    for (const char* pressed : {"", "b.png"}) {
        button.loadTextures("a.png", pressed);
        const DrawList atRest = game->frame();
        game->pointerDown({300, 600});
        step();
        EXPECT_NE(game->frame(), atRest) << pressed;
        // The button spans 250 to 350, so the finger has left it and the look at rest returns
        // although the finger is still down.
        game->pointerMove({100, 600});
        step();
        EXPECT_EQ(game->frame(), atRest) << pressed;
        game->pointerUp({100, 600});
        step();
    }
}

TEST_F(Look, PicturesAreReadWhenDrawnAndSurviveTheCache) {
    auto& image = add<ImageView>();
    image.setSize({10, 10});
    image.loadTexture("a.png");
    step();
    // A step does not draw, so the picture has not been needed yet; the call of frame below reads
    // it.
    EXPECT_EQ(fake.decoded, 0);
    const DrawList before = game->frame();
    // The image still uses its picture, so the cache keeps it, and loading the same name again
    // does not read it a second time.
    textures().removeUnused();
    image.loadTexture("a.png");
    EXPECT_EQ(game->frame(), before);
    EXPECT_EQ(fake.decoded, 1);

    image.loadTexture("nothing.png");
    expectOneError("nothing.png");
    // A missing picture is logged and leaves nothing to draw, but does not stop the game.
    EXPECT_TRUE(game->frame().empty());
}

TEST_F(Look, ASheetKeepsItsPicturesUntilItIsRemoved) {
    put("Sheet.plist", R"(["a.png", "b.png"])");
    textures().loadAsync("Sheet.plist", note("loaded"));
    // Even a finished load is announced in a later step and never from within the call.
    EXPECT_EQ(notes, Strings{});
    step();
    EXPECT_EQ(notes, Strings{"loaded"});
    textures().removeUnused();
    textures().addSpriteFrames("Sheet.plist");
    textures().removeUnused();
    // The view is gone at once and nothing is drawn. Making it is enough to ask for the picture,
    // which the sheet still holds.
    make<ImageView>("a.png");
    EXPECT_EQ(fake.decoded, 2);
    textures().removeSpriteFrames("Sheet.plist");
    textures().removeUnused();
    make<ImageView>("a.png");
    // With the sheet removed nothing held the picture any longer, so it was dropped and had to be
    // read once more.
    EXPECT_EQ(fake.decoded, 3);
}

TEST_F(Look, LayoutsIncludeOthersAndNameWhatIsMissing) {
    put("Wall.csb", R"({"children": [{"name": "front", "size": [100, 100], "anchor": [0, 0], "position": [0, 200],
        "picture": {"file": "a.png", "rect": [-10, 0, 120, 50]}, "children": [
        {"name": "ok", "kind": "button", "touchable": true, "hidden": true, "tag": 3, "text": {"string": "OK"}}]}]})");
    put("Room.csb", R"({"size": [640, 1385], "children": [{"name": "wall", "include": "Wall.csb"}]})");
    put("Broken.csb", R"({"children": [{"size": 3}]})");
    Node& root = scene().addChild(loadLayout("Room.csb"));
    // The node keeps the name given where it is included, not the name "front" from its own
    // layout.
    auto& wall = root.child<ImageView>("wall");
    EXPECT_EQ(wall.boundsIn(root), (Rect{0, 200, 100, 100}));
    EXPECT_FALSE(wall.isTouchEnabled());

    // The copy has to bring along the children with their text, tag and switches.
    const Ref<Node> copy = wall.clone();
    auto& button = copy->child<Button>("ok");
    EXPECT_EQ(button.title().text(), "OK");
    EXPECT_TRUE(button.isTouchEnabled() && !button.isVisible() && button.tag() == 3);

    wall.setSize({200, 100});
    // The picture's rectangle reaches beyond the node and stretches with it: as the width doubles,
    // -10 and 120 become -20 and 240, while the height stays.
    EXPECT_EQ(drawn<DrawImage>().at(0).target, (Rect{-20, 0, 240, 50}));
    wall.loadTexture("b.png");
    // Another picture drops the special rectangle and fills the node.
    EXPECT_EQ(drawn<DrawImage>().at(0).target, (Rect{0, 0, 200, 100}));

    // The message names the layout that the asked node came from: Room.csb for the root, Wall.csb
    // for the included wall.
    EXPECT_EQ(errorOf([&] { root.child("wall/key"); }), "the node \"wall/key\" is missing in the layout Room.csb");
    EXPECT_EQ(errorOf([&] { wall.child<Text>("ok"); }), "the node \"ok\" is of another kind in the layout Wall.csb");
    EXPECT_EQ(errorOf([] { loadLayout("None.csb"); }), "missing layout None.csb");
    EXPECT_TRUE(errorOf([] { loadLayout("Broken.csb"); }).starts_with("broken layout Broken.csb"));
}

TEST_F(Look, ALayoutPlacesANodeAsTheDevicesEntrySays) {
    put("Pad.csb", R"({"children": [{"name": "pad", "size": [10, 10], "position": [100, 200], "scale": [0.5, 0.5],
        "variants": {"tablet": {"y": 642.5, "scale": [0.8, 0.8]}, "phone": {"move": [0, 10]}}}]})");
    put("Desk.csb", R"({"children": [{"name": "desk", "include": "Pad.csb", "position": [1, 2],
        "variants": {"tablet": {"move": [3, 4]}}}]})");
    struct Case {
        const char* variant;
        Vec2 pad;
        float scale;
        Vec2 desk;
    };
    // An entry changes just what it mentions: "y" replaces the height and keeps x at 100, while
    // "move" is added, 200 + 10. A device without an entry, such as the watch, gets the plain
    // values. Where a layout is included, the place comes from the including side alone, so the
    // tablet's desk is at (1 + 3, 2 + 4).
    for (const Case& device : {Case{"", {100, 200}, 0.5f, {1, 2}}, Case{"phone", {100, 210}, 0.5f, {1, 2}},
                               Case{"tablet", {100, 642.5f}, 0.8f, {4, 6}}, Case{"watch", {100, 200}, 0.5f, {1, 2}}}) {
        game->setLayoutVariant(device.variant);
        const Ref<Node> pad = loadLayout("Pad.csb");
        EXPECT_EQ(pad->child("pad").position(), device.pad) << device.variant;
        EXPECT_EQ(pad->child("pad").scale(), device.scale) << device.variant;
        EXPECT_EQ(loadLayout("Desk.csb")->child("desk").position(), device.desk) << device.variant;
    }
}

TEST_F(Look, TextWrapsByItsScript) {
    // Latin and Korean break at spaces, and a word too long for a line is cut at its fifth letter.
    // Chinese and Japanese may break between characters, but a closing mark must not begin a line
    // and an opening bracket must not end one, so a neighbour moves along.
    const std::pair<const char*, Strings> cases[] = {
        {"a hot spring", {"a hot", "sprin", "g"}},
        {"ab cd ef", {"ab cd", "ef"}},
        {"a\n\nb", {"a", "", "b"}},
        {"温泉に入る宿屋", {"温泉に入る", "宿屋"}},
        {"温泉に入る。宿", {"温泉に入", "る。宿"}},
        {"温泉の宿「月見」", {"温泉の宿", "「月見」"}},
        {"온천에 들어가다", {"온천에", "들어가다"}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(linesOf(text), expected);
    }
}

TEST_F(Look, ChineseAndJapaneseEndOnMoreThanOneCharacter) {
    // A last line with a single character takes another from the line above. Marks do not count as
    // characters: "す。」" would still be too short, so "で" joins it. Korean is left as it is, and
    // its last line may be a lone syllable.
    const std::pair<const char*, Strings> cases[] = {
        {"温泉に入る宿", {"温泉に入", "る宿"}},
        {"温泉の宿です。」", {"温泉の宿", "です。」"}},
        {"温泉の宿、月。", {"温泉の", "宿、月。"}},
        {"お湯は「月」。", {"お湯", "は「月」。"}},
        {"温泉のお宿に泊まるの。", {"温泉のお宿", "に泊ま", "るの。"}},
        {"온천에 가 집", {"온천에 가", "집"}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(linesOf(text), expected);
    }
}

TEST_F(Look, TextShrinksToFitAndReportsWhatAPlayerWouldMiss) {
    auto& text = add<Text>("onsen", "", 20);
    EXPECT_EQ(text.size(), (Size{100, 20}));
    // At size 20 the five letters need 100. Size 16 needs 80 and fits into 81, where 17 would need
    // 85.
    text.setSize({81, 20});
    step();
    EXPECT_FLOAT_EQ(drawn<DrawText>().at(0).fontSize, 16);

    text.setText("much too long");
    // A hidden text is not reported, as a player would not miss it.
    text.setVisible(false);
    step();
    EXPECT_EQ(errors, Strings{});
    text.setVisible(true);
    // Three steps, yet one error: the same fault is not logged again while it lasts.
    step(3);
    expectOneError("does not fit");

    // FakeBackend has no glyph for this character.
    add<Button>().title().setText("☃");
    step(3);
    expectOneError("lacks");
}

TEST_F(Look, AFireworkOpensIntoItsShapeAndLeavesTheGamesDiceAlone) {
    put("square.plist", R"({"picture": "a.png", "burst": 8, "life": 4, "speed": 400, "drag": 4,
                            "shape": [[[1, 1], [1, -1], [-1, -1], [-1, 1], [1, 1]]]})");
    add<ParticleSystem>("square.plist");
    // Three of the four seconds of life, long enough for the drag to bring the sparks to rest
    // about 400 / 4 = 100 from the middle.
    step(180);
    const DrawList sparks = game->frame();
    ASSERT_EQ(sparks.size(), 8u);
    for (const DrawCommand& spark : sparks) {
        // On a square's outline the larger of the two distances is the same everywhere, at corners
        // and along the sides.
        EXPECT_NEAR(std::max(std::abs(spark.toWorld.tx), std::abs(spark.toWorld.ty)), 100, 0.1);
    }
    const std::uint32_t afterSparks = game->random();
    // A fresh director with the same setup gives the same first number, so the sparks cannot have
    // drawn from the game's sequence.
    game.emplace(fake, Director::Setup{folder, folder, 1});
    EXPECT_EQ(game->random(), afterSparks);
}

TEST_F(Look, StoppedParticlesPlayOut) {
    put("steam.plist", R"({"picture": "a.png", "rate": 10, "life": 1})");
    auto& steam = add<ParticleSystem>("steam.plist");
    // A particle is born every six steps; 123 lies halfway between two births, so rounding cannot
    // change the count.
    step(123);
    EXPECT_EQ(game->frame().size(), 10u);
    steam.stopSystem();
    step(30);
    EXPECT_FALSE(steam.isEmitting());
    // Half a second after the stop, half of the ten have reached the end of their one second.
    EXPECT_EQ(game->frame().size(), 5u);
    steam.resetSystem();
    step();
    // The reset clears the five that were left and begins anew with one.
    EXPECT_EQ(game->frame().size(), 1u);
}

} // namespace
} // namespace engine
