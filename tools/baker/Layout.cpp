/*
 * Turns an SVG drawing into a tree of nodes: named elements become nodes, and the unnamed art
 * between them becomes pictures. Cutter starts at the root, where gatherParts lists what a group
 * holds, addParts cuts runs of art and passes named elements to cutNamed, and cutNode recurses
 * into groups. Boxes are settled on the way back up, since a group may take its size from its
 * children. Anchors that come from data-x and data-y wait for a last pass downwards, when the
 * parents' boxes are known.
 */
#include "baker/Layout.h"

#include "baker/NodeAttributes.h"
#include "baker/Strips.h"
#include "baker/Support.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <utility>

namespace baker {
namespace {

// The drawing's view box must equal this or wallBox exactly to count as a view. The wall reaches
// 184 units further on both sides, from -184 to 824.
constexpr Box closeUpBox{0, 0, 640, 1024};
constexpr Box wallBox{-184, 0, 1008, 1024};
// The design space as a close-up or a wall sees it: the picture's lower edge lies at design y 200.
constexpr Box designBox{0, 1224 - 1385, 640, 1385};
// How far a node's art may reach beyond the screen, for things that move in.
constexpr double offScreenReach = 1024;

bool isNamed(Element element) {
    return !element.attribute("data-name").empty();
}

// The drawn parts of a group in order: named elements, and unnamed art that holds none.
void gatherParts(Element group, std::vector<Element>& parts) {
    for (const Element child : group) {
        if (!isDrawn(child)) {
            continue;
        }
        const auto setsNameOrLight = [](Element each) { return isNamed(each) || each.attribute("data-light"); };
        // find_node searches below the child, not the child itself. A group that carries a light
        // but holds no name or light inside stays whole; others are opened so that their pieces
        // can be cut apart.
        if (!isNamed(child) && child.find_node(setsNameOrLight)) {
            gatherParts(child, parts);
        } else {
            parts.push_back(child);
        }
    }
}

Node plainPicture(const Cutout& art) {
    return {.box = art.box, .art = art};
}

// Turns data-x and data-y into anchors, which needs the parents' boxes.
void anchorChildren(Node& parent) {
    for (Node& node : parent.children) {
        if (node.x && node.box.width > 0) {
            // Node::pivot solved for the anchor: with the parent's origin at x 0, data-x 320 and a
            // box from x 300 of width 80, it is (0 + 320 - 300) / 80 = 0.25. A box without width
            // keeps its anchor, as there is nothing to divide by.
            node.anchor.x = (parent.origin().x + *node.x - node.box.x) / node.box.width;
        }
        if (node.y && node.box.height > 0) {
            node.anchor.y = (node.box.bottom() - (parent.origin().y - *node.y)) / node.box.height;
        }
        anchorChildren(node);
    }
}

std::string shown(double number) {
    std::ostringstream text;
    text << number;
    return text.str();
}

// A marker gives its owner's code one value: where it stops, how far it scales, where it rests.
void readMarker(Element element, Node& node) {
    if (element.name() != std::string_view("rect")) {
        throw Error("a marker is a <rect>");
    }
    static const std::vector<std::string> quantities{"x", "y", "scale", "rotation"};
    for (const auto attribute : element.attributes()) {
        const std::string name = attribute.name();
        if (name.starts_with("data-") && name != "data-name" && name != "data-kind") {
            if (std::ranges::find(quantities, name.substr(5)) == quantities.end() || !node.marks.empty()) {
                throw Error("a marker holds one of data-x, data-y, data-scale or data-rotation, and nothing else");
            }
            node.marks = name.substr(5);
        }
    }
    // The owner ends at the first dot, and both sides need at least one character: ".open" and
    // "lid." are refused.
    const auto dot = node.name.find('.');
    if (node.marks.empty() || dot == std::string::npos || dot == 0 || dot + 1 == node.name.size()) {
        throw Error("a marker is named \"owner.word\" and holds data-x, data-y, data-scale or data-rotation");
    }
    node.kind = "node";
    node.hidden = true;
    node.touchable = false;
}

// The value in the parent's space, with y upwards. It can be asked before anchorChildren has run,
// because a given x or y is taken ahead of the pivot. A mirrored node's scale counts by its size.
double valueOf(const Node& node, const Node& parent, const std::string& quantity) {
    if (quantity == "x") {
        return node.x.value_or(node.pivot().x - parent.origin().x);
    }
    if (quantity == "y") {
        return node.y.value_or(parent.origin().y - node.pivot().y);
    }
    return quantity == "scale" ? std::abs(node.scale.y) : node.rotation;
}

// Each marker has its owner beside it, and an owner starts between its markers of one quantity, if it has two.
void checkMarkers(const Node& parent) {
    struct Span {
        double low, high;
        int count;
    };
    std::map<std::pair<std::string, std::string>, Span> spans;
    for (const Node& marker : parent.children) {
        if (marker.marks.empty()) {
            continue;
        }
        const std::string owner = marker.name.substr(0, marker.name.find('.'));
        if (std::ranges::none_of(parent.children, [&](const Node& each) { return each.name == owner; })) {
            throw Error("the marker " + inQuotes(marker.name) + " has no " + inQuotes(owner) + " beside it");
        }
        const double value = valueOf(marker, parent, marker.marks);
        Span& span = spans.try_emplace({owner, marker.marks}, Span{value, value, 0}).first->second;
        span = {std::min(span.low, value), std::max(span.high, value), span.count + 1};
    }
    for (const auto& [key, span] : spans) {
        const auto& [owner, quantity] = key;
        const Node& node = *std::ranges::find(parent.children, owner, &Node::name);
        const double start = valueOf(node, parent, quantity);
        // One marker alone spans no range and sets no bounds. The tolerance absorbs rounding where
        // a position is computed from the box and the anchor.
        if (span.count > 1 && (start < span.low - 1e-6 || start > span.high + 1e-6)) {
            throw Error(inQuotes(owner) + " starts at " + quantity + " " + shown(start) + ", outside its markers " +
                        shown(span.low) + " to " + shown(span.high));
        }
    }
}

class Cutter {
public:
    explicit Cutter(Drawing& drawing) : drawing_(drawing) {}

    // Good for one call, as the layout is moved out at the end. isView has to be set before
    // addParts, because cutNode reads it to recognise the front.
    Layout cut() {
        const Box& view = drawing_.viewBox();
        layout_.viewBox = view;
        layout_.isView = view == closeUpBox || view == wallBox;
        layout_.root.box = layout_.isView ? designBox : view;
        std::vector<Element> parts;
        gatherParts(drawing_.root(), parts);
        addParts(layout_.root, parts, view, false);
        checkMarkers(layout_.root);
        anchorChildren(layout_.root);
        return std::move(layout_);
    }

private:
    // With `ownsArt`, the art before the first named part is the node's own picture.
    void addParts(Node& node, const std::vector<Element>& parts, const Box& limit, bool ownsArt) {
        // The increment clears ownsArt after the first step, whichever branch that took. For the
        // parts art, art, button, art in one light, the first two become the node's own picture,
        // the button a child, and the last art a nameless child after it.
        for (auto part = parts.begin(); part != parts.end(); ownsArt = false) {
            if (isNamed(*part)) {
                node.children.push_back(cutNamed(*part++));
                continue;
            }
            const std::string light = lightOf(*part);
            const auto end = std::find_if(part + 1, parts.end(),
                                          [&](Element next) { return isNamed(next) || lightOf(next) != light; });
            const Cutout art = drawing_.cut({part, end}, limit, light);
            part = end;
            if (ownsArt) {
                node.art = art;
            } else if (art.bitmap) {
                node.children.push_back(plainPicture(art));
            }
        }
    }

    Node cutNamed(Element element) {
        try {
            return cutNode(element);
        } catch (const Error& error) {
            throw Error("in " + inQuotes(element.attribute("data-name").value()) + ": " + error.what());
        }
    }

    // The order of the steps matters: art and children give the box, the box gives the anchor and
    // the values that checkMarkers compares, and art that the node does not keep is dropped once
    // the box has been taken from it.
    Node cutNode(Element element) {
        Node node = readNode(element);
        if (node.kind == "marker") {
            readMarker(element, node);
        }
        const bool isFront = layout_.isView && node.name == "front" && node.include.empty();
        const std::string_view tag = element.name();
        const bool showsArt = node.kind == "image" || node.kind == "button";
        const Box limit = drawing_.viewBox().grown(isFront ? 0 : offScreenReach);

        if (tag == "g" || tag == "a" || tag == "svg") {
            std::vector<Element> parts;
            gatherParts(element, parts);
            addParts(node, parts, limit, true);
        } else if (tag != "rect" || (showsArt && node.picture.empty()) || node.kind == "list" ||
                   node.kind == "scroll") {
            // Other <rect> elements, such as a text's, stand for their box alone and give no
            // picture.
            node.art = drawing_.cut({element}, limit, lightOf(element));
        }

        // A front has the close-up's box even on a wall, whose view is wider.
        node.box = isFront ? closeUpBox : boxOf(element, node);
        if (element.attribute("data-pivot") && !node.box.empty()) {
            const Point pivot = readPair(element, "data-pivot", {});
            // The pivot is given in SVG coordinates. In a box at 100, 200 of 50 by 40, the pivot
            // 125, 230 becomes the anchor (0.5, 0.25).
            node.anchor = {(pivot.x - node.box.x) / node.box.width, (node.box.bottom() - pivot.y) / node.box.height};
        }

        if (node.kind == "area" || !node.picture.empty() || !node.include.empty()) {
            node.art = {};
        }
        // Kinds other than image and button hold no cut art themselves. Theirs becomes a nameless
        // first child, which comes before siblings of the same z.
        if (node.art.bitmap && !showsArt) {
            node.children.insert(node.children.begin(), plainPicture(std::exchange(node.art, {})));
        }

        if (isFront || element.attribute("data-strips")) {
            const std::string strips = readChoice(element, "data-strips", {"close-up", "wall", "none"});
            if (strips != "none") {
                addStrips(node, strips == "wall");
            }
            layout_.hasStrips |= isFront && strips != "none";
        }
        if (const auto name = element.attribute("data-strips-as")) {
            if (!isFront || !layout_.hasStrips) {
                throw Error("data-strips-as belongs on a \"front\" with strips");
            }
            layout_.stripsName = name.value();
        }
        checkMarkers(node);
        return node;
    }

    // The first source that applies wins: data-box, the <rect>, the node's own art, then the union
    // of the children. A group with art of its own is thus as large as that art, even where its
    // children reach beyond it.
    static Box boxOf(Element element, const Node& node) {
        if (const auto box = element.attribute("data-box")) {
            return parseBox(box.value());
        }
        if (element.name() == std::string_view("rect")) {
            return rectBounds(element);
        }
        if (node.art.bitmap) {
            return node.art.box;
        }
        Box box;
        for (const Node& child : node.children) {
            box = box.joined(child.box);
        }
        return box;
    }

    Drawing& drawing_;
    Layout layout_;
};

} // namespace

Layout cutLayout(Drawing& drawing) {
    return Cutter(drawing).cut();
}

} // namespace baker
