#pragma once

#include "baker/Drawing.h"

#include <array>
#include <map>
#include <optional>

namespace baker {

using Colour = std::array<int, 3>;

struct Text {
    std::string string;
    double size = 24;
    Colour colour{255, 255, 255};
    std::optional<Colour> outline;
    std::string align = "center";
    std::string valign = "center";
};

// A widget. Its box and its art are in the screen's SVG coordinates, whatever its parent.
// How a node stands on another device: a position in the parent's space, a move, a scale.
struct Variant {
    std::optional<double> x, y;
    Point move{0, 0};
    std::optional<Point> scale;
};

struct Node {
    std::string name;
    std::string kind = "image";
    Box box;
    Point anchor{0.5, 0.5};
    // The position that the code expects, in the parent's space; it overrides the anchor.
    std::optional<double> x, y;
    Point scale{1, 1};
    double rotation = 0;
    int opacity = 255;
    int tag = -1;
    int z = 0;
    bool hidden = false;
    bool touchable = false;
    bool clipping = false;
    bool ownOpacity = false;
    bool ownTint = false;
    std::optional<Colour> tint, fill;
    std::optional<Text> text;
    std::vector<double> slice;
    Cutout art;
    std::string picture, pressed, disabled, effect, include;
    // By the device's name: "phone", "tablet".
    std::map<std::string, Variant> variants;
    std::vector<Node> children;
    // A marker: a hidden, empty node whose name is "owner.word" and which holds one value for its owner's code.
    std::string marks;

    // The lower left corner of the box, where the children's space begins.
    Point origin() const { return {box.x, box.bottom()}; }
    Point pivot() const { return {box.x + anchor.x * box.width, box.bottom() - anchor.y * box.height}; }
};

struct Layout {
    Box viewBox;
    // Its box is the design space.
    Node root;
    // A close-up or a wall.
    bool isView = false;
    // Whether it has a "front" with filler strips.
    bool hasStrips = false;
    // The name that its strips are filed under, where the game looks them up by another than the screen's.
    std::string stripsName;
};

// Cuts a screen into its nodes and their pictures.
Layout cutLayout(Drawing& drawing);

} // namespace baker
