/*
 * Draws small scenes and checks their pixels, from the decoding of pictures to the redrawing of no
 * more than has changed. The fixture passes generated pictures through files, as the game does,
 * and keeps the last drawing in `canvas`. Many tests take the stages one by one: toMeshes turns
 * commands into triangles in window pixels and rasterise paints them, while Redraw, Prescaled and
 * SoftLayers save work in between. Those savings are measured against the plain way, exactly or
 * within a few levels.
 */
#include "core/SentenceManager.h"
#include "engine/backend/Mesh.h"
#include "engine/backend/Png.h"
#include "engine/backend/Prescaled.h"
#include "engine/backend/Rasteriser.h"
#include "engine/backend/Redraw.h"
#include "engine/backend/SoftLayers.h"
#include "support/GameTest.h"

#include <algorithm>

namespace {

using namespace engine;

// Alpha in the top byte, then red, green and blue.
constexpr std::uint32_t BLACK_PIXEL = 0xff000000;
constexpr std::uint32_t WHITE_PIXEL = 0xffffffff;
constexpr std::uint32_t RED = 0xffff0000;
constexpr std::uint32_t GREEN = 0xff00ff00;
constexpr std::uint32_t BLUE = 0xff0000ff;
constexpr int SIDE = 200;
constexpr Rect VIEW{0, 0, SIDE, SIDE};

class Rendering : public GameTest {
protected:
    /// By way of a file, as the game's pictures come.
    Ref<Bitmap> picture(int side, const std::function<std::uint32_t(int x, int y)>& pixelAt) {
        // Rows run from the top here, while at() counts from the bottom: a picture's y of 0 shows
        // at the top of the canvas.
        Pixels pixels{side, side};
        for (int i = 0; i < side * side; ++i) {
            pixels.data.push_back(pixelAt(i % side, i / side));
        }
        // Each in a file of its own, which nothing has read before.
        const std::string path = savedPath("picture" + std::to_string(pictures_++) + ".png");
        EXPECT_TRUE(savePng(pixels, path));
        return backend().decodeImage(path);
    }

    void draw(const DrawList& frame) { canvas = backend().render(frame, VIEW); }
    /// With y up, as in the world.
    std::uint32_t at(int x, int y) const { return canvas.data[(SIDE - 1 - y) * SIDE + x]; }

    Pixels canvas;

private:
    int pictures_ = 0;
};

TEST_F(Rendering, PicturesStandUprightAndFollowTheirSourceTransformAndClip) {
    const auto quarters =
        picture(16, [](int x, int y) { return y < 8 ? (x < 8 ? RED : GREEN) : (x < 8 ? BLUE : WHITE_PIXEL); });
    const DrawImage whole{.bitmap = quarters, .target = VIEW};
    // Turned clockwise, a point (x, y) goes to (y, 200 - x), so (50, 150) shows what was at (50,
    // 50), the blue quarter. A source counts y from the bottom, so a height of 0.5 from 0 is the
    // lower half. An opacity of 51 is a fifth of 255: red falls to 0x33, and blue tinted red
    // leaves nothing.
    const struct {
        const char* what;
        DrawCommand command;
        std::uint32_t upperLeft, lowerLeft;
    } cases[] = {
        {"plain", {whole}, RED, BLUE},
        {"turned clockwise", {whole, {0, -1, 1, 0, 0, SIDE}}, BLUE, WHITE_PIXEL},
        {"mirrored", {whole, {-1, 0, 0, 1, SIDE, 0}}, GREEN, WHITE_PIXEL},
        {"its lower half", {DrawImage{quarters, {0, 0, 1, 0.5f}, VIEW}}, BLUE, BLUE},
        {"clipped", {.shape = whole, .clip = Rect{0, 100, SIDE, 100}}, RED, BLACK_PIXEL},
        {"tinted and faint", {.shape = whole, .color = {255, 0, 0}, .opacity = 51}, 0xff330000, BLACK_PIXEL},
    };
    for (const auto& test : cases) {
        draw({test.command});
        EXPECT_EQ(at(50, 150), test.upperLeft) << test.what;
        EXPECT_EQ(at(50, 50), test.lowerLeft) << test.what;
    }
}

TEST_F(Rendering, EdgesHaveNoDarkFringe) {
    // The clear pixels round the dot are black. Were their colour mixed in without regard to
    // alpha, the edge would show grey on the white ground.
    const auto dot = picture(64, [](int x, int y) { return std::hypot(x - 32, y - 32) < 20 ? WHITE_PIXEL : 0; });
    // One side shrinks the 64 pixels and the other enlarges them; both lie off the pixel grid.
    for (const float side : {13.0f, 190.0f}) {
        draw({{DrawRect{VIEW}}, {DrawImage{.bitmap = dot, .target = {3.3f, 3.3f, side, side}}}});
        // White is the largest value there is, so the minimum speaks for every pixel.
        EXPECT_EQ(std::ranges::min(canvas.data), WHITE_PIXEL) << side;
    }
}

TEST_F(Rendering, FineDetailAveragesOutWhenShownSmall) {
    // More than ten stripes fall on each pixel shown. Their mean is 127.5; reading only a few of
    // them would give bands.
    const auto stripes = picture(750, [](int x, int) { return x % 2 == 0 ? WHITE_PIXEL : BLACK_PIXEL; });
    draw({{DrawImage{.bitmap = stripes, .target = {0, 0, 70, 70}}}});
    for (int x = 0; x < 70; ++x) {
        ASSERT_NEAR(at(x, 35) & 0xff, 128, 2) << x;
    }
}

TEST_F(Rendering, APictureShownSmallAfterItsUploadIsReadAgain) {
    const auto bitmap = std::static_pointer_cast<Picture>(picture(64, [](int, int) { return RED; }));
    // Emptying the pixels at full size stands for their being let go after the upload. The quarter
    // size, 16 by 16 or 256 pixels, can then come only from the file.
    bitmap->reducedBy(1)->data.clear();
    EXPECT_EQ(bitmap->reducedBy(4)->data, PixelData(256, RED));
}

TEST_F(Rendering, AJpegIsReadAndABrokenOneIsRefused) {
    const std::string path = files().find("white.jpg").value();
    EXPECT_EQ(loadPixels(path)->data.at(0), WHITE_PIXEL);
    // One breaks off within its header, the other is empty.
    for (const std::string& broken : {Files::read(path)->substr(0, 40), std::string()}) {
        Files::write(savedPath("broken.jpg"), broken);
        EXPECT_FALSE(loadPixels(savedPath("broken.jpg")));
    }
}

TEST_F(Rendering, NeighboursNeitherOverlapNorLeaveASeam) {
    // A pixel's centre lies at a half, so 100.5 runs right through one column, which must go to
    // just one neighbour. White at 51 over black gives 0x33; painted twice it would be about 0x5c,
    // and left out, black.
    for (const float edge : {100.0f, 100.25f, 100.5f, 100.51f}) {
        draw({{.shape = DrawRect{{0, 0, edge, SIDE}}, .opacity = 51},
              {.shape = DrawRect{{edge, 0, SIDE, SIDE}}, .opacity = 51}});
        EXPECT_EQ(std::ranges::count(canvas.data, 0xff333333), SIDE * SIDE) << edge;
    }
}

TEST_F(Rendering, AFanOfTrianglesCoversWhatItsTrianglesDoOneByOne) {
    // Convex with corners off the pixel grid and one on a straight edge; then folded in, a dart that fans out from its
    // inner corner, and a star, which are not convex.
    const std::vector<std::vector<Vec2>> fans{
        {{100.3f, 20.7f}, {160.5f, 45.2f}, {180.1f, 100}, {170, 130.5f}, {130.25f, 170.75f}, {60, 150}, {40.5f, 90.5f}},
        {{20, 20}, {180, 20}, {180, 180}, {100, 60}, {20, 180}},
        {{100, 120}, {20, 180}, {100, 20}, {180, 180}},
        {{100, 10}, {153, 173}, {14, 72}, {186, 72}, {47, 173}},
    };
    for (const auto& corners : fans) {
        // Half opaque, so that a pixel painted twice differs from one painted once, on shared
        // edges and where the triangles of a folded shape overlap.
        Mesh fan{.color = {200, 100, 50}, .opacity = 128, .clips = {{0, 0, SIDE, SIDE}}};
        std::vector<Mesh> oneByOne;
        // Each triangle joins the first corner to two that follow each other: seven corners make
        // five triangles.
        for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
            const std::vector<Mesh::Vertex> triangle{{corners[0], {}}, {corners[i], {}}, {corners[i + 1], {}}};
            fan.vertices.insert(fan.vertices.end(), triangle.begin(), triangle.end());
            oneByOne.push_back(fan);
            oneByOne.back().vertices = triangle;
        }
        EXPECT_EQ(rasterise({fan}, SIDE, SIDE).data, rasterise(oneByOne, SIDE, SIDE).data) << corners.size();
    }
}

TEST_F(Rendering, OnlyWhatOpaquePicturesCoverIsSkipped) {
    const DrawCommand under{DrawRect{VIEW}};
    const DrawCommand cover{.shape = DrawRect{{20.5f, 20.5f, 160, 160}}, .color = {0, 0, 255}};
    draw({under, cover});
    // The edges run through pixel centres, of which only one side may count: 160 each way, not
    // 161.
    EXPECT_EQ(std::ranges::count(canvas.data, BLUE), 160 * 160);
    // Had the ground been left out where the cover does not reach, the canvas would show black
    // there.
    EXPECT_EQ(std::ranges::count(canvas.data, BLACK_PIXEL), 0);

    ::engine::Fonts fonts;
    const auto meshCount = [&](const DrawCommand& over) {
        return toMeshes({under, over}, VIEW, {0, 0, SIDE, SIDE}, fonts).size();
    };
    EXPECT_EQ(meshCount(under), 1U);
    // One level short of opaque already lets the ground through, so both are kept.
    EXPECT_EQ(meshCount({.shape = under.shape, .opacity = 254}), 2U);
    // A diamond with its edges through the window's corners. It hides the ground as well, but only
    // an upright cover is counted as one.
    EXPECT_EQ(meshCount({.shape = under.shape, .toWorld = {1, 1, -1, 1, 100, -100}}), 2U);
}

TEST_F(Rendering, ARedrawTakesInWhatMovedAndElseTheWholeWindow) {
    // Boxes give left, top, right and bottom with y down: the square of 10 at (20, 20) is {20,
    // 170, 30, 180}.
    const PixelBox window{0, 0, SIDE, SIDE};
    const auto pictureAt = [](Vec2 place) {
        return DrawCommand{
            .shape = DrawRect{{0, 0, 10, 10}}, .toWorld = {.tx = place.x, .ty = place.y}, .color = {0, 0, 255}};
    };
    const DrawCommand background{.shape = DrawRect{VIEW}, .color = {90, 90, 90}, .opacity = 200};
    const DrawList still{background, pictureAt({20, 20}), pictureAt({150, 150})};
    // In the overlapping case the green square covers {100, 40, 160, 100} and the red bar {20, 95,
    // 110, 105}. Their hull has 9100 pixels against 4500 of their own, so they stay apart, and the
    // bar is split in two to leave out the corner that the square has already: no pixel lies in
    // two boxes.
    const struct {
        const char* what;
        DrawList frame;
        PixelBox window;
        bool lost;
        /// None for the whole window.
        std::optional<std::vector<PixelBox>> expected;
    } cases[] = {
        {"the same frame", still, window, false, std::vector<PixelBox>{}},
        {"one moved",
         {background, pictureAt({30, 20}), pictureAt({150, 150})},
         window,
         false,
         std::vector<PixelBox>{{20, 170, 40, 180}}},
        {"one added in between",
         {background, pictureAt({20, 20}), pictureAt({100, 20}), pictureAt({150, 150})},
         window,
         false,
         std::vector<PixelBox>{{100, 170, 110, 180}}},
        {"one taken away",
         {background, pictureAt({150, 150})},
         window,
         false,
         std::vector<PixelBox>{{20, 170, 30, 180}}},
        {"two that overlap a little, whose hull would be twice their size",
         {background,
          pictureAt({20, 20}),
          pictureAt({150, 150}),
          {.shape = DrawRect{{100, 100, 60, 60}}, .color = {0, 255, 0}},
          {.shape = DrawRect{{20, 95, 90, 10}}, .color = {255, 0, 0}}},
         window,
         false,
         std::vector<PixelBox>{{100, 40, 160, 100}, {20, 95, 100, 100}, {20, 100, 110, 105}}},
        {"most of the window",
         {{.shape = DrawRect{VIEW}}, pictureAt({20, 20}), pictureAt({150, 150})},
         window,
         false,
         std::nullopt},
        {"a larger window", still, {0, 0, SIDE, SIDE + 1}, false, std::nullopt},
        {"a lost frame", still, window, true, std::nullopt},
    };
    ::engine::Fonts fonts;
    Redraw redraw;
    EXPECT_EQ(redraw.next(toMeshes(still, VIEW, window, fonts), window), std::vector{window}) << "the first frame";
    for (const auto& test : cases) {
        // Each call compares with the frame of the call before, so `still` goes first to give
        // every case the same start.
        redraw.next(toMeshes(still, VIEW, window, fonts), window);
        if (test.lost) {
            // With the last frame forgotten, even an equal one is drawn whole.
            redraw.forget();
        }
        EXPECT_EQ(redraw.next(toMeshes(test.frame, VIEW, test.window, fonts), test.window),
                  test.expected.value_or(std::vector{test.window}))
            << test.what;
    }

    // A picture whose pixels change in place, as a movie's, is drawn again.
    const auto movie = picture(8, [](int, int) { return RED; });
    // Only the revision differs between the frames, so it alone must mark the box as changed.
    const auto frameOf = [&](int revision) {
        return DrawList{{.shape = DrawImage{.bitmap = movie, .target = {0, 0, 8, 8}, .revision = revision}}};
    };
    redraw.next(toMeshes(frameOf(1), VIEW, window, fonts), window);
    EXPECT_EQ(redraw.next(toMeshes(frameOf(2), VIEW, window, fonts), window),
              (std::vector<PixelBox>{{0, 192, 8, 200}}));
}

/// Soft, as a puff of steam: from opaque at its centre to clear at a distance of 11.
std::uint32_t spotAt(int x, int y) {
    const float distance = std::hypot(static_cast<float>(x - 16), static_cast<float>(y - 14));
    // Half way out, at 5.5, 127.5 rounds to 128; beyond 11 the value would fall below zero but for
    // the max.
    const auto alpha = static_cast<std::uint32_t>(std::lround(std::max(0.0f, 255 * (1 - distance / 11))));
    return alpha == 0 ? 0x00ffffff : alpha << 24 | 0xffe0c0;
}

/// In square pixels.
float areaOf(const Mesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        const Vec2 a = mesh.vertices[i].position;
        const Vec2 b = mesh.vertices[i + 1].position;
        const Vec2 c = mesh.vertices[i + 2].position;
        // Half the cross product of two sides; its sign depends on which way round the corners go,
        // as in a flipped picture.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST_F(Rendering, AClearMarginIsNotDrawnAndThePictureStaysAsItWas) {
    const auto spot = picture(32, spotAt);
    const auto quarters =
        picture(16, [](int x, int y) { return y < 8 ? (x < 8 ? RED : GREEN) : (x < 8 ? BLUE : WHITE_PIXEL); });
    ::engine::Fonts fonts;
    const PixelBox window{0, 0, SIDE, SIDE};
    // Large, small, turned, flipped and cut, over a picture with edges; and each so faint that its paler rim changes
    // no pixel.
    for (const auto& [toWorld, source] : std::initializer_list<std::pair<Transform, Rect>>{
             {{.a = 5, .d = 5, .tx = 20.3f, .ty = 10.7f}, {0, 0, 1, 1}},
             {{.a = 0.7f, .d = 0.7f, .tx = 100.5f, .ty = 100.25f}, {0, 0, 1, 1}},
             {{3.2f, 2.4f, -2.4f, 3.2f, 110, 30}, {0, 0, 1, 1}},
             {{.a = 4, .d = 4, .tx = 30, .ty = 40}, {1, 0, -1, 1}},
             {{.a = 4, .d = 4, .tx = 30, .ty = 40}, {0, 0.25f, 0.75f, 0.75f}},
         }) {
        std::optional<float> plainArea;
        // At opacity 2 a pixel of alpha 60 moves a channel by less than half a level, so more of
        // the rim can go.
        for (const Opacity opacity : {Opacity{200}, Opacity{2}}) {
            const DrawList frame{{.shape = DrawImage{.bitmap = quarters, .target = VIEW}},
                                 {.shape = DrawImage{.bitmap = spot, .source = source, .target = {0, 0, 32, 32}},
                                  .toWorld = toWorld,
                                  .opacity = opacity}};
            std::vector<Mesh> trimmed = toMeshes(frame, VIEW, window, fonts);
            ASSERT_EQ(trimmed.size(), 2U);
            // Without an outline there would be no trimming to compare.
            ASSERT_TRUE(trimmed[1].texture->outlines.front());
            const Pixels drawn = rasterise(trimmed, SIDE, SIDE);

            // The meshes share the texture with the picture, so taking its outlines away makes
            // toMeshes draw the whole square. They must go back before the next round, which trims
            // again.
            const auto outlines = std::exchange(trimmed[1].texture->outlines, {});
            const std::vector<Mesh> whole = toMeshes(frame, VIEW, window, fonts);
            trimmed[1].texture->outlines = outlines;
            // Two triangles; the outline below needs more corners than that.
            ASSERT_EQ(whole[1].vertices.size(), 6U);
            EXPECT_GT(trimmed[1].vertices.size(), 6U);
            // The fainter, the tighter.
            if (plainArea) {
                EXPECT_LT(areaOf(trimmed[1]), 0.8f * *plainArea);
            }
            plainArea = areaOf(trimmed[1]);
            // The same but for the rounding of coordinates along other edges: a level, in a few pixels.
            const Pixels expected = rasterise(whole, SIDE, SIDE);
            int differing = 0;
            for (std::size_t i = 0; i < drawn.data.size(); ++i) {
                for (int shift = 0; shift < 24; shift += 8) {
                    const auto channel = [&](const Pixels& pixels) {
                        return static_cast<int>(pixels.data[i] >> shift & 0xff);
                    };
                    ASSERT_LE(std::abs(channel(drawn) - channel(expected)), 1) << i % SIDE << ", " << i / SIDE;
                }
                differing += drawn.data[i] != expected.data[i] ? 1 : 0;
            }
            // Fewer than 40 of the 40000 pixels.
            EXPECT_LT(differing, SIDE * SIDE / 1000);
        }
    }
    // A picture with no clear margin to speak of keeps its two triangles.
    EXPECT_EQ(toMeshes({{.shape = DrawImage{.bitmap = picture(8, [](int x, int) { return x == 0 ? 0u : RED; }),
                                            .target = {0, 0, 50, 50}}}},
                       VIEW, window, fonts)
                  .front()
                  .vertices.size(),
              6U);
}

TEST_F(Rendering, AFrameDrawnOverTheLastIsTheWholeFrame) {
    const auto quarters =
        picture(16, [](int x, int y) { return y < 8 ? (x < 8 ? RED : GREEN) : (x < 8 ? BLUE : WHITE_PIXEL); });
    const auto spot = picture(32, spotAt);
    ::engine::Fonts fonts;
    // Turned, faint, overlapping and clipped pictures, moving by fractions of a pixel.
    for (int step = 0; step < 24; ++step) {
        // Steps of 2.3 keep changing the fraction of a pixel at which the edges lie.
        const auto shift = static_cast<float>(step) * 2.3f;
        const DrawList frame{
            {.shape = DrawImage{.bitmap = quarters, .target = {10, 10, 120, 90}}},
            {.shape = DrawImage{.bitmap = quarters, .target = {-15, -15, 30, 30}},
             .toWorld = Transform{0.8f, 0.6f, -0.6f, 0.8f, 60 + shift, 50 + shift / 3},
             .opacity = 160},
            {.shape = DrawRect{{0, 0, 25, 25}},
             .toWorld = {.tx = 170 - shift, .ty = 120},
             .color = {255, 0, 0},
             .opacity = 120,
             .clip = Rect{0, 0, 180, 140}},
            {.shape = DrawImage{.bitmap = quarters, .target = {0, 0, 16, 16}, .additive = true},
             .toWorld = {.tx = 140, .ty = 20 + shift}},
            // Opaque, over part of what moves: nothing shows through it, and black only where it is not.
            {.shape = DrawRect{{0, 0, 50, 40}},
             .toWorld = {.tx = 40 + shift * 0.7f, .ty = 30.4f},
             .color = {0, 255, 0}},
            {.shape = DrawImage{.bitmap = spot, .target = {0, 0, 32, 32}},
             .toWorld = Transform{2.4f, 1.8f, -1.8f, 2.4f, 90 - shift, 70 + shift / 2},
             .opacity = 90},
        };
        const Pixels whole = backend().render(frame, VIEW);
        // Paints over what the last step left, so a changed place that was missed would keep its
        // old pixels.
        ASSERT_EQ(backend().redraw(frame, VIEW).data, whole.data) << step;
        // And in bands side by side, as the window draws a large frame.
        Pixels banded{SIDE, SIDE, PixelData(SIDE * SIDE, BLACK_PIXEL), true};
        const std::vector<Mesh> meshes = toMeshes(frame, VIEW, {0, 0, SIDE, SIDE}, fonts);
        // The band from 37 to 38 is a single pixel across. All bands write into one buffer, so a
        // faint picture painted past its band's edge would be blended twice there.
        const int edges[] = {0, 37, 38, 121, SIDE};
        for (std::size_t i = 0; i + 1 < std::size(edges); ++i) {
            rasterise(meshes, {banded.data.data(), SIDE, SIDE, SIDE}, edges[i], edges[i + 1]);
        }
        ASSERT_EQ(banded.data, whole.data) << step;
    }
}

TEST_F(Rendering, AStillPictureIsDrawnFromItsCopyAtItsSizeAndLooksTheSame) {
    const auto quarters =
        picture(16, [](int x, int y) { return y < 8 ? (x < 8 ? RED : GREEN) : (x < 8 ? BLUE : WHITE_PIXEL); });
    const auto spot = picture(32, spotAt);
    ::engine::Fonts fonts;
    const PixelBox window{0, 0, SIDE, SIDE};
    // Opaque and scaled; turned, faint and tinted, cut round its clear margins; added; opaque but turned.
    const DrawList frame{
        {.shape = DrawImage{.bitmap = quarters, .target = {-3.3f, -2.6f, 205.1f, 203.7f}}},
        {.shape = DrawImage{.bitmap = spot, .target = {0, 0, 32, 32}},
         .toWorld = Transform{6.2f, 3.0f, -3.0f, 6.2f, 40.3f, -40.7f},
         .color = {255, 200, 150},
         .opacity = 90},
        {.shape = DrawImage{.bitmap = spot, .target = {20.5f, 30.2f, 180.3f, 170.9f}, .additive = true},
         .opacity = 140},
        {.shape = DrawImage{.bitmap = quarters, .target = {-70, -70, 140, 140}},
         .toWorld = Transform{0.8f, 0.6f, -0.6f, 0.8f, 100.4f, 99.8f}},
    };
    const std::vector<Mesh> meshes = toMeshes(frame, VIEW, window, fonts);
    const Pixels drawn = rasterise(meshes, SIDE, SIDE);
    // Compares by address, as a copy made anew would hold equal pixels.
    const auto textures = [](const std::vector<Mesh>& some) {
        std::vector<const Pixels*> found;
        for (const Mesh& mesh : some) {
            found.push_back(mesh.texture.get());
        }
        return found;
    };
    Prescaled prescaled;
    const std::vector<PixelBox> everywhere{window};
    // Nothing is copied before a picture has stood still for a frame, nor before a frame draws where it is.
    EXPECT_EQ(prescaled.apply(meshes, window, everywhere), meshes);
    // The pictures have stood still by now, but no box is to be drawn, so the copies wait for the
    // next call.
    EXPECT_EQ(prescaled.apply(meshes, window, {}), meshes);
    const std::vector<Mesh> copied = prescaled.apply(meshes, window, everywhere);
    ASSERT_EQ(copied.size(), meshes.size());
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        EXPECT_NE(copied[i].texture, meshes[i].texture) << i;
    }
    // Exact, with no level to spare: a picture must not change its look as it comes to rest.
    EXPECT_EQ(rasterise(copied, SIDE, SIDE).data, drawn.data);
    // Kept while it stands still, and let go when it is gone for a frame.
    EXPECT_EQ(textures(prescaled.apply(meshes, window, everywhere)), textures(copied));
    // All but the last mesh; its copy is dropped, and the wait for a new one starts over.
    prescaled.apply({meshes.begin(), meshes.end() - 1}, window, everywhere);
    EXPECT_EQ(prescaled.apply(meshes, window, everywhere).back(), meshes.back());
    // A larger window shows more of the picture than its copy holds.
    const PixelBox larger{0, 0, SIDE + 20, SIDE + 20};
    EXPECT_EQ(prescaled.apply(meshes, larger, {larger}), meshes);
}

TEST_F(Rendering, SoftPicturesInALargeWindowAreDrawnTogetherAtHalfItsDensityAndLookAsTheyWould) {
    const auto quarters =
        picture(16, [](int x, int y) { return y < 8 ? (x < 8 ? RED : GREEN) : (x < 8 ? BLUE : WHITE_PIXEL); });
    const auto spot = picture(32, spotAt);
    // A cloud of turned, tinted and faint puffs that drifts over a wall, and a rectangle in front of it.
    const auto frameAt = [&](int step) {
        DrawList frame{{.shape = DrawImage{.bitmap = quarters, .target = {0, 0, SIDE, SIDE}}}};
        // The puffs grow from 40 to 106 in size and from 60 to 192 in opacity. Each is centred on
        // the origin, so it turns about its own middle before it is moved into place.
        for (int i = 0; i < 12; ++i) {
            const float turn = 0.5f * static_cast<float>(i) + 0.05f * static_cast<float>(step);
            const float size = 40 + 6 * static_cast<float>(i);
            frame.push_back(
                {.shape = DrawImage{.bitmap = spot, .target = {-size / 2, -size / 2, size, size}},
                 .toWorld = Transform{std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn),
                                      40.3f + 11 * static_cast<float>(i) + 0.7f * static_cast<float>(step),
                                      60 + 7.1f * static_cast<float>(i % 5) + 0.3f * static_cast<float>(step)},
                 .color = {255, 240, 225},
                 .opacity = static_cast<Opacity>(60 + 12 * i),
                 .soft = true});
        }
        // Not soft, so it must stay a mesh of its own and be painted after the puffs.
        frame.push_back({.shape = DrawRect{{0, 0, 30, 20}},
                         .toWorld = {.tx = 120, .ty = 70},
                         .color = {0, 0, 255},
                         .opacity = 200});
        return frame;
    };
    ::engine::Fonts fonts;
    constexpr float LARGE = 2;
    constexpr int LARGE_SIDE = 2 * SIDE;
    for (int step = 0; step < 8; ++step) {
        const DrawList frame = frameAt(step);
        const std::vector<Mesh> meshes = toMeshes(frame, VIEW, {0, 0, LARGE_SIDE, LARGE_SIDE}, fonts);
        // Fourteen commands come down to three meshes: the wall, one layer for all the puffs, and
        // the rectangle.
        ASSERT_EQ(SoftLayers().apply(meshes).size(), 3U);
        const Pixels whole = backend().render(frame, VIEW, LARGE);
        const Pixels oneByOne = rasterise(meshes, LARGE_SIDE, LARGE_SIDE);
        int farthest = 0;
        for (std::size_t i = 0; i < whole.data.size(); ++i) {
            for (int shift = 0; shift < 24; shift += 8) {
                farthest = std::max(farthest, std::abs(static_cast<int>(whole.data[i] >> shift & 0xff) -
                                                       static_cast<int>(oneByOne.data[i] >> shift & 0xff)));
            }
        }
        EXPECT_LE(farthest, 6) << step;
        // No difference at all would mean that the puffs had not gone by way of the layer.
        EXPECT_GT(farthest, 0) << step;
        ASSERT_EQ(backend().redraw(frame, VIEW, LARGE).data, whole.data) << step;
    }
    // A layer shown at twice its size is filtered four pixels at a time, as it would be one by one: as a mirrored
    // picture is, drawn the other way round. Here no row of pixels reaches the picture's edge.
    const auto noiseAt = [](int x, int y) {
        // The unsigned product wraps round at 32 bits, which scatters the colours. The shift
        // clears the top byte, so alpha stays at ff.
        return 0xff000000 | (static_cast<std::uint32_t>(x * 977 + y * 7919) * 2654435761U >> 8);
    };
    const auto noise = picture(64, noiseAt);
    const auto mirrored = picture(64, [&](int x, int y) { return noiseAt(63 - x, y); });
    // 64 units at two pixels each show the 64 pixels of the picture at exactly twice their size.
    const auto twice = [&](const Ref<Bitmap>& bitmap, const Rect& source) {
        return backend().render(
            {{.shape = DrawImage{.bitmap = bitmap, .source = source, .target = {-20.3f, -10.6f, 64, 64}}}}, VIEW,
            LARGE);
    };
    // Mirrored pixels read from right to left are the same picture again, so any difference comes
    // from the filtering.
    EXPECT_EQ(twice(noise, {0, 0, 1, 1}).data, twice(mirrored, {1, 0, -1, 1}).data);
    // A window of the usual size draws each on its own.
    const DrawList frame = frameAt(0);
    const std::vector<Mesh> meshes = toMeshes(frame, VIEW, {0, 0, SIDE, SIDE}, fonts);
    EXPECT_EQ(SoftLayers().apply(meshes), meshes);
}

TEST_F(Rendering, TextFillsTheBoxThatItWasMeasuredFor) {
    const auto font = files().find(::Fonts::DEFAULT).value();
    const std::string text = "HHHH温泉HH";
    for (const float scale : {0.61f, 1.0f, 1.3f}) {
        draw({{DrawText{text, font, 20, {}}, {scale, 0, 0, scale, 10, 100}}});
        // Finds the rightmost pixel that the text has touched, while each touched pixel must lie
        // within the line's height above y = 100.
        int right = 0;
        for (int i = 0; i < SIDE * SIDE; ++i) {
            if (at(i % SIDE, i / SIDE) != BLACK_PIXEL) {
                right = std::max(right, i % SIDE);
                ASSERT_GE(i / SIDE, 100);
                ASSERT_LE(i / SIDE, 100 + backend().lineHeight(font, 20) * scale);
            }
        }
        // The scaled width is counted from the left edge at 10; the 4 pixels allow for the blank
        // beside the last letter.
        EXPECT_NEAR(right, 10 + backend().textWidth(font, 20, text) * scale, 4) << scale;
    }
}

} // namespace
