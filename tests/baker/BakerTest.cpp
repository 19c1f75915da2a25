/*
 * Bakes small SVG sources in a temporary folder and compares the results with exact expected
 * values. Two tests go through Content to a Movie or a cut layout; the others call run() and then
 * look at the files under the output folder, at the messages in errors, or at both. Sources and
 * the cache stay in place between runs of one test, so a later run builds on what an earlier one
 * left.
 */
#include "baker/Bake.h"
#include "baker/Content.h"
#include "baker/Layout.h"
#include "baker/Movie.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace baker {
namespace {

using Json = nlohmann::json;

// Wraps the body in a 640 by 1024 screen with one layer, "front". The backdrop reaches from x -50
// to 850, past both sides of the screen, so an expected width of 640 shows that the overhang is
// cut off.
std::string closeUp(const std::string& body) {
    return R"(<svg viewBox="0 0 640 1024"><g data-name="front">)"
           R"(<rect x="-50" width="900" height="1024" fill="#ccc"/>)" +
           body + "</g></svg>";
}

// The tile is reached directly and through mark2, which lets tests follow a reference to a
// reference. The region of haze is in units of the blurred box and leaves nine box widths on every
// side, so the filter itself does not cut the blur short.
std::string props(const std::string& tileColour) {
    return R"(<svg><defs><rect id="tile" width="40" height="20" fill=")" + tileColour + R"("/>
        <use id="mark2" href="#tile"/>
        <rect id="dusk" width="100%" height="100%" fill="#00f"/>
        <filter id="haze" x="-9" y="-9" width="19" height="19"><feGaussianBlur stdDeviation="30"/></filter>
      </defs></svg>)";
}

// Gives each test a fresh content folder with one answer, Lock, and the shared props. The folder
// is named after the process, so test processes running at once do not collide, and the destructor
// empties it for the next test in the same process.
class BakerTest : public testing::Test {
protected:
    BakerTest() {
        write("answers.txt", "# A lock\nLock = 3 2 1\n");
        write("props/props.svg", props("#f00"));
    }
    ~BakerTest() override { fs::remove_all(root); }

    void write(const std::string& name, const std::string& text) const { writeFile(root / "content" / name, text); }

    // Returns the number that bake() gives, which the tests read as the count of screens baked
    // anew. The messages of the run replace those of the run before. The cache is the same
    // whatever the output folder, so a second output can be filled from the first one's work.
    int run(const std::string& output = "out") {
        Problems problems;
        const int baked = bake({root / "content", root / output, root / "cache", {}, marks}, problems);
        errors = problems.messages();
        return baked;
    }

    bool made(const std::string& name) const { return fs::exists(root / "out" / name); }
    std::string baked(const std::string& name) const { return readFile(root / "out" / name); }

    // Initialised before the constructor body runs, which already writes below it.
    const fs::path root = fs::temp_directory_path() / ("tressolin-baker-" + std::to_string(getpid()));
    std::vector<std::string> errors;
    // What the mechanisms read, if the bake is to check it.
    std::optional<std::vector<marks::Screen>> marks;
};

TEST_F(BakerTest, MovesAMoviesLayersByTheirKeys) {
    const auto movieOf = [&](const std::string& keys) {
        write("movies/clip.svg",
              R"(<svg viewBox="0 0 200 100" seconds="9"><g during="1 8"><use href="#tile" )" + keys + "/></g></svg>");
        Problems problems;
        return Movie(Content(root / "content", problems).read(root / "content/movies/clip.svg", true)[0].open());
    };
    const Movie movie = movieOf(R"(period="5" move="0: 0 0; 2: 100 40; 4~ 100 72" zoom="2: 1; 3: 2 1")");
    // Key times count from the start of the layer, at second 1. At 2 the layer is one second in,
    // halfway to 100 40, so the tile is at 50 20. At 3.5 it is 2.5 seconds in: the zoom is 1.5
    // across, and the "~" eases y a quarter of the way in time but 0.156 in distance, 40 + 0.156 *
    // 32 = 45. At 7 the period of 5 brings back the first moment. The end, 8, is already empty.
    const std::pair<double, Box> inks[]{
        {0.5, {}}, {2, {50, 20, 40, 20}}, {3.5, {100, 45, 60, 20}}, {7, {50, 20, 40, 20}}, {8, {}}};
    for (const auto& [time, ink] : inks) {
        const Box found = movie.frameAt(time).ink();
        EXPECT_NEAR(found.x, ink.x, 1) << time;
        EXPECT_NEAR(found.y, ink.y, 1) << time;
        EXPECT_NEAR(found.width, ink.width, 2) << time;
    }
    // Three numbers for a move, times that run backwards, and a value without a time.
    for (const char* broken : {R"(move="0: 1 2 3")", R"(fade="2: 0; 1: 1")", R"(turn="5")"}) {
        EXPECT_THROW(movieOf(broken), Error) << broken;
    }
}

TEST_F(BakerTest, LaysOutNodesWhereTheirArtIs) {
    // {{Lock.2}} is the second number of Lock, 2, so the reference becomes #mark2. The last tile
    // is painted after the named nodes and has to stay above them, so it becomes a nameless node
    // of its own instead of joining the backdrop's picture.
    write("screens/Desk.svg", closeUp(R"svg(
        <g transform="translate(100 200) scale(2)">
          <rect data-name="touch" data-kind="area" x="10" y="20" width="30" height="40"/>
          <use data-name="tile" href="#mark{{Lock.2}}" data-is="hidden" data-x="100"/>
        </g>
        <g data-name="lid" data-box="200 400 100 100" data-pivot="200 500">
          <use href="#tile" x="180" y="400"/>
          <use data-name="away" href="#tile" x="-100" y="400"/>
        </g>
        <use href="#tile" x="620"/>)svg"));
    ASSERT_EQ(run(), 1);
    // Positions count upwards from the parent's lower left corner. The touch rectangle ends at 200
    // + 2 * (20 + 40) = 320 from the top, hence 1024 - 320 = 704. Setting data-x to 100 moves the
    // anchor to the tile's left edge and leaves the art where it was. The lid measures from its
    // data-box: "away" has its centre at -80 410, so it lies at -80 - 200 = -280 and 500 - 410 =
    // 90. It shares the lid's picture because the art is the same. The last tile loses the 20
    // units beyond the screen's edge.
    EXPECT_EQ(Json::parse(baked("res/ObjectLayers/Desk.csb")), Json::parse(R"({"size": [640, 1385], "children": [
      {"name": "front", "size": [640, 1024], "anchor": [0.5, 0.5], "position": [320, 712],
       "picture": {"file": "Desk/1.jpg"}, "children": [
        {"name": "touch", "size": [60, 80], "anchor": [0, 0], "position": [120, 704], "touchable": true},
        {"name": "tile", "size": [80, 40], "anchor": [0, 0.5], "position": [100, 804], "hidden": true,
         "picture": {"file": "Desk/2.jpg"}},
        {"name": "lid", "size": [100, 100], "anchor": [0, 0], "position": [200, 524],
         "picture": {"file": "Desk/3.jpg", "rect": [-20, 80, 40, 20]}, "children": [
          {"name": "away", "size": [40, 20], "anchor": [0.5, 0.5], "position": [-280, 90],
           "picture": {"file": "Desk/3.jpg"}}]},
        {"size": [20, 20], "anchor": [0.5, 0.5], "position": [630, 1014], "picture": {"file": "Desk/4.jpg"}},
        {"name": "obj_top", "size": [512, 125.5], "anchor": [0.5, 0], "position": [320, 1024], "scale": [1.25, 1.6],
         "picture": {"file": "white.jpg"}},
        {"name": "object_bottom", "size": [512, 125.5], "anchor": [0.5, 1], "position": [320, 0],
         "scale": [1.25, 1.6], "picture": {"file": "white.jpg"}}]}]})"));
    // A zip keeps its entry names uncompressed, so a plain search of the bytes finds them.
    EXPECT_NE(baked("archives/texture.zip").find("texture/Desk 4.jpg"), std::string::npos);
}

TEST_F(BakerTest, WritesHowANodeStandsOnEachDevice) {
    write("screens/Desk.svg", closeUp(R"svg(
        <rect data-name="pad" data-kind="area" width="10" height="10"
              data-phone="scale 0.9 move 0 10" data-tablet="y 642.5 scale 0.8 0.7 x -4"/>)svg"));
    ASSERT_EQ(run(), 1);
    const Json pad = Json::parse(baked("res/ObjectLayers/Desk.csb"))["children"][0]["children"][0];
    // The words may come in any order, and a single scale counts for both axes.
    EXPECT_EQ(pad["variants"], Json::parse(R"({"phone": {"scale": [0.9, 0.9], "move": [0, 10]},
                                                "tablet": {"x": -4, "y": 642.5, "scale": [0.8, 0.7]}})"));
    // A node without device settings has no "variants" key at all, not an empty one.
    EXPECT_FALSE(Json::parse(baked("res/ObjectLayers/Desk.csb"))["children"][0].contains("variants"));
}

TEST_F(BakerTest, CutNodesKeepTheirSurroundings) {
    // The fill, the clip and the light are all set outside the nodes that they affect, so cutting
    // a node out on its own must carry them along.
    write("screens/Desk.svg", R"svg(<svg viewBox="0 0 400 400" data-light="#dusk" fill="#0f0">
        <clipPath id="left"><rect width="120" height="400"/></clipPath>
        <g clip-path="url(#left)"><circle data-name="clipped" cx="100" cy="100" r="40"/></g>
        <circle data-name="unlit" data-light="none" cx="100" cy="100" r="40"/>
        <rect data-name="blurred" x="180" y="180" width="40" height="40" filter="url(#haze)"/>
        <g data-name="hairs" fill="none" stroke="#000">
          <rect x="100" y="100" width="20" height="20" fill="#fff"/>
          <path d="M100 300h20"/><path d="M300 100q-5 8 0 16" stroke-linecap="round"/>
        </g>
      </svg>)svg");
    Problems problems;
    const Content content(root / "content", problems);
    const Artwork screen = content.artworks(problems).at(0);
    Drawing drawing = screen.open();
    // The children are copied out, as the layout itself is a temporary that ends with this line.
    const auto nodes = cutLayout(drawing).root.children;
    ASSERT_EQ(nodes.size(), 4U);
    // The circle spans 60 to 140 and the clip ends at 120, which leaves 60.
    EXPECT_NEAR(nodes[0].box.width, 60, 0.01);
    // Pixels are alpha, red, green, blue. The blue light covers the inherited green here, while
    // the node with data-light="none" stays green.
    EXPECT_EQ(nodes[0].art.bitmap.row(60)[60], 0xff0000ff);
    EXPECT_EQ(nodes[0].art.bitmap.row(0)[0], 0U) << "light falls on ink only";
    EXPECT_EQ(nodes[1].art.bitmap.row(60)[60], 0xff00ff00);
    // A deviation of 30 spreads visibly to about 90 on each side of the 40 wide square.
    EXPECT_GT(nodes[2].art.box.width, 150) << "a wide blur is not cut off";
    // The square ends near 120, so the right edge can come only from the curve at x 300 and the
    // bottom only from the line at y 300, which has no height apart from its stroke.
    EXPECT_NEAR(nodes[3].box.right(), 300, 2) << "thin strokes apart from the rest are kept";
    EXPECT_NEAR(nodes[3].box.bottom(), 300, 2);
}

TEST_F(BakerTest, ReportsEveryBrokenSourceAndBakesTheRest) {
    // Each row is a file, its text and a word that the message must contain. {{Lock.4}} asks for a
    // fourth number where Lock has three, and "move 10" lacks its second one. The two files named
    // twice clash with a source that is fine by itself, and their messages must name that other
    // source.
    const std::array<std::string, 3> cases[]{
        {"screens/Torn.svg", closeUp("<g>"), "line 1"},
        {"screens/Prop.svg", closeUp(R"(<use href="#piano"/>)"), "piano"},
        {"screens/Answer.svg", closeUp("{{Safe}}"), "Safe"},
        {"screens/Digit.svg", closeUp("{{Lock.4}}"), "Lock.4"},
        {"screens/Attribute.svg", closeUp(R"(<g data-name="a" data-size="1"/>)"), "data-size"},
        {"screens/Value.svg", closeUp(R"(<g data-name="a" data-kind="slider"/>)"), "slider"},
        {"screens/Picture.svg", closeUp(R"(<use href="#tile" data-name="a" data-picture="lost.png"/>)"), "lost.png"},
        {"screens/Include.svg", closeUp(R"(<g data-name="a" data-include="Attic"/>)"), "Attic"},
        {"screens/Turn.svg", closeUp(R"(<g data-name="a" data-tablet="turn 90"/>)"), "data-tablet"},
        {"screens/Move.svg", closeUp(R"(<g data-name="a" data-phone="move 10"/>)"), "data-phone"},
        {"screens/Strips.svg", closeUp(R"(<g data-name="a" data-strips-as="B"/>)"), "data-strips-as"},
        {"screens/twice/Good.svg", closeUp(""), "screens/Good.svg"},
        {"props/twice.svg", R"(<svg><g id="tile"/></svg>)", "props/props.svg"},
        {"sheets/Sheet.txt", "Nowhere", "Nowhere"}};
    write("screens/Good.svg", closeUp(""));
    for (const auto& [file, text, cause] : cases) {
        write(file, text);
    }
    run();
    EXPECT_TRUE(made("res/ObjectLayers/Good.csb"));
    // One message for each broken file, so neither a repeated report nor one against Good.svg gets
    // through.
    EXPECT_EQ(errors.size(), std::size(cases));
    for (const auto& broken : cases) {
        // The file and the cause must stand in the same message.
        EXPECT_TRUE(std::ranges::any_of(errors, [&](const std::string& error) {
            return error.find(broken[0]) != error.npos && error.find(broken[2]) != error.npos;
        })) << broken[0];
    }
}

TEST_F(BakerTest, MarkersAreHiddenValuesThatTheirOwnersStartBetween) {
    // The data-y of a marker goes into its position unchanged, without the turn from downward to
    // upward that drawn art gets. The drawer starts at -10, exactly on one of its markers, so the
    // ends of the range are allowed.
    write("screens/Mill.svg", closeUp(R"svg(
        <g data-name="drawer" data-y="-10"><use href="#tile" y="600"/></g>
        <rect data-name="drawer.shut" data-kind="marker" data-y="-10"/>
        <rect data-name="drawer.out" data-kind="marker" data-y="-90"/>
        <rect data-name="drawer.tilt" data-kind="marker" data-rotation="20"/>)svg"));
    ASSERT_EQ(run(), 1);
    const Json nodes = Json::parse(baked("res/ObjectLayers/Mill.csb"))["children"][0]["children"];
    const auto named = [&](const std::string& name) {
        // The default keeps nameless nodes from throwing in the search.
        return *std::ranges::find_if(nodes, [&](const Json& node) { return node.value("name", "") == name; });
    };
    EXPECT_EQ(named("drawer.shut"), Json::parse(R"({"name": "drawer.shut", "kind": "node", "hidden": true,
        "size": [0, 0], "anchor": [0.5, 0.5], "position": [0, -10]})"));
    EXPECT_EQ(named("drawer.out")["position"][1], -90);
    EXPECT_EQ(named("drawer.tilt")["rotation"], 20);

    // The rows with "a.b" have no node "a" beside them either, yet one message is expected: a
    // badly formed marker is reported for its form alone. In the last row the owner starts at 50,
    // below both 60 and 80.
    const std::array<std::string, 2> cases[]{
        {R"(<use data-name="a.b" data-kind="marker" href="#tile" data-y="1"/>)", "a marker is a <rect>"},
        {R"(<rect data-name="ab" data-kind="marker" data-y="1"/>)", "owner.word"},
        {R"(<rect data-name="a.b" data-kind="marker"/>)", "owner.word"},
        {R"(<rect data-name="a.b" data-kind="marker" data-y="1" data-x="2"/>)", "nothing else"},
        {R"(<rect data-name="a.b" data-kind="marker" data-is="touchable" data-y="1"/>)", "nothing else"},
        {R"(<rect data-name="lid.b" data-kind="marker" data-y="1"/>)", "no \"lid\" beside it"},
        {R"(<rect data-name="a" x="0" y="0" width="9" height="9" data-y="50"/>)"
         R"(<rect data-name="a.low" data-kind="marker" data-y="60"/>)"
         R"(<rect data-name="a.high" data-kind="marker" data-y="80"/>)",
         "\"a\" starts at y 50, outside its markers 60 to 80"}};
    for (const auto& [body, cause] : cases) {
        write("screens/Mill.svg", closeUp(body));
        // Mill is the one screen here, so a fault in it leaves nothing baked.
        EXPECT_EQ(run(), 0) << body;
        ASSERT_EQ(errors.size(), 1U) << body;
        EXPECT_NE(errors[0].find(cause), std::string::npos) << errors[0];
    }
}

// Each screen holds what its mechanism reads, in the form that it reads it, and no marker that nothing reads: each
// fault fails the bake and names the screen and the mark.
TEST_F(BakerTest, ChecksWhatTheMechanismsReadFromEachScreen) {
    using enum marks::Kind;
    // Once this is set, the runs below check the screens against it. A slash steps into a named
    // node, so "base/paper" is the paper inside base.
    marks = {{{"Mill", {{"drawer", Node}, {"drawer.out", Y}, {"base/paper", Box}, {"message", Text}, {"knob", Node}}}}};
    // The marker sits in a nameless group and still counts as beside the drawer, since such a
    // group adds no step to a path. With a single marker there is no range, so the drawer may
    // start at -10 while its marker is at -90.
    const std::string good = R"svg(
        <g data-name="drawer" data-y="-10"><use href="#tile" y="600"/></g>
        <g><rect data-name="drawer.out" data-kind="marker" data-y="-90"/></g>
        <g data-name="base" data-box="0 0 640 1024">
          <use href="#tile"/><rect data-name="paper" data-kind="node" x="10" y="20" width="30" height="40"/>
        </g>
        <rect data-name="message" data-kind="text" x="0" y="0" width="100" height="50"/>)svg";
    const std::string knob = R"(<use data-name="knob" href="#tile"/>)";
    write("screens/Mill.svg", R"(<svg viewBox="0 0 640 1024"><g data-name="front">)" + good + "</g>" + knob + "</svg>");
    run();
    EXPECT_EQ(errors, std::vector<std::string>{}) << "a mark is looked up in \"front\", then from the root";

    // Changes the first match in the good screen. A text that is not found makes replace() throw,
    // so a row that no longer fits the good screen cannot pass unnoticed. Two empty strings give
    // the good screen back.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return R"(<svg viewBox="0 0 640 1024"><g data-name="front">)" + text + "</g>" + knob + "</svg>";
    };
    // Each row breaks one thing and leaves the rest valid, so that one message is expected.
    // Closing base early, for example, moves the paper into a nameless group beside it, and the
    // path no longer leads there. The added drawer.in is at -5, which keeps the drawer's start of
    // -10 between its markers and leaves the unread marker as the sole fault.
    const std::array<std::string, 3> cases[]{
        {R"(<g><rect data-name="drawer.out" data-kind="marker" data-y="-90"/></g>)", "", "\"drawer.out\" is missing"},
        {R"(data-y="-90")", R"(data-scale="0.9")", "\"drawer.out\" should be a marker with data-y"},
        {R"( data-kind="marker" data-y="-90")", "", "\"drawer.out\" should be a marker"},
        {R"(width="30")", "", "\"base/paper\" should be a <rect>"},
        {R"(<rect data-name="paper" data-kind="node")", R"(<rect data-name="paper" data-kind="area")",
         "\"base/paper\" should be a <rect>"},
        {R"(data-box="0 0 640 1024">)", R"(data-box="0 0 640 1024"></g><g>)", "\"base/paper\" is missing"},
        {R"(data-kind="text")", "", "\"message\" should be a node of data-kind \"text\""},
        {R"(<g data-name="drawer")",
         R"(<rect data-name="drawer.in" data-kind="marker" data-y="-5"/><g data-name="drawer")",
         "nothing reads the marker \"front/drawer.in\""}};
    for (const auto& [from, to, cause] : cases) {
        write("screens/Mill.svg", replaced(from, to));
        run();
        ASSERT_EQ(errors.size(), 1U) << cause;
        EXPECT_NE(errors[0].find("Mill.svg"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(cause), std::string::npos) << errors[0];
    }

    write("screens/Mill.svg", replaced("", ""));
    // Mill is whole again, so the one message must come from a screen that is expected but has no
    // source.
    marks->push_back({"Attic", {{"lid", Node}}});
    run();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("the screen \"Attic\" is missing"), std::string::npos) << errors[0];
}

TEST_F(BakerTest, FilesAScreensStripsUnderTheNameItGives) {
    // The name changes the strips in the archive alone; the layout keeps the name of its source.
    // Shelf gives no name and shows the default.
    write("screens/Cabinet.svg", R"(<svg viewBox="0 0 640 1024"><g data-name="front" data-strips-as="CabinetDoor">)"
                                 R"(<rect width="640" height="1024" fill="#ccc"/></g></svg>)");
    write("screens/Shelf.svg", closeUp(""));
    ASSERT_EQ(run(), 2);
    EXPECT_TRUE(made("res/ObjectLayers/Cabinet.csb"));
    const std::string archive = baked("archives/texture.zip");
    for (const char* strip : {"CabinetDoor 3.jpg", "CabinetDoor 4.jpg", "Shelf 3.jpg", "Shelf 4.jpg"}) {
        EXPECT_NE(archive.find(std::string("texture/") + strip), std::string::npos) << strip;
    }
    // The space after "Cabinet" matters: it keeps the search from matching the CabinetDoor
    // entries.
    EXPECT_EQ(archive.find("texture/Cabinet 3.jpg"), std::string::npos);
}

TEST_F(BakerTest, BakesOnlyWhatChanged) {
    // Tiled reaches the tile through mark2, so the later change of colour must be traced through
    // two references. Bare uses no props and must not be baked again with it.
    write("screens/Tiled.svg", closeUp(R"(<use href="#mark2" y="500"/>)"));
    write("screens/Bare.svg", closeUp(""));
    EXPECT_EQ(run(), 2);
    EXPECT_EQ(run(), 0);

    // The tile lies at y 500, away from the top and bottom of the screen, so its colour does not
    // reach the strips. The archive must then not even be rewritten, which its unchanged time
    // shows.
    const auto packedAt = fs::last_write_time(root / "out/archives/texture.zip");
    const std::string red = baked("res/ObjectLayers/Images/Tiled/1.jpg");
    write("props/props.svg", props("#0f0"));
    EXPECT_EQ(run(), 1);
    EXPECT_NE(baked("res/ObjectLayers/Images/Tiled/1.jpg"), red);
    EXPECT_EQ(fs::last_write_time(root / "out/archives/texture.zip"), packedAt) << "the edges are as they were";

    write("screens/Bare.svg", closeUp(R"(<circle r="9"/>)"));
    EXPECT_EQ(run(), 1);
    // Nothing is baked for a new output folder, since the cache holds it all, yet the archive must
    // come out byte for byte the same.
    EXPECT_EQ(run("other"), 0);
    EXPECT_EQ(readFile(root / "other/archives/texture.zip"), baked("archives/texture.zip"));

    // A run also mends the output: a deleted file comes back from the cache without being counted
    // as baked, and whatever belonged to a removed source goes, in the archive too.
    fs::remove(root / "content/screens/Bare.svg");
    fs::remove(root / "out/res/ObjectLayers/Tiled.csb");
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(made("res/ObjectLayers/Tiled.csb"));
    EXPECT_FALSE(made("res/ObjectLayers/Bare.csb") || made("res/ObjectLayers/Images/Bare"));
    EXPECT_EQ(baked("archives/texture.zip").find("Bare"), std::string::npos);
}

TEST_F(BakerTest, FillsInTablesAndListsSheets) {
    // With words after the bars, a number picks the word at that place, counting from 1. Lock.1 is
    // 3 and gives "c"; the whole of Lock, 3 2 1, gives "c b a".
    write("tables/Hint.csv", "{{Lock}},{{Lock.1|a|b|c}},{{Lock|a|b|c}}");
    write("screens/Desk.svg", closeUp(""));
    // The picture takes its name from data-file, not from the source that holds it.
    write("pictures/keys.svg", R"(<svg><svg data-file="key.png" viewBox="0 0 8 8"><use href="#tile"/></svg></svg>)");
    write("sheets/Start.txt", "Desk\nkey.png\n");
    run();
    EXPECT_EQ(baked("res/CsvData/Hint.csv"), "3 2 1,c,c b a");
    // A screen's name in a sheet stands for the pictures that it uses, including the white one of
    // its top and bottom nodes.
    EXPECT_EQ(baked("res/Start.plist"), R"(["Desk/1.jpg","key.png","white.jpg"])");
    EXPECT_TRUE(made("res/Images/key.png"));
}

} // namespace
} // namespace baker
