/*
 * Writes a layout as JSON and collects its cut pictures beside it. Writer goes down from the
 * root's children and turns boxes in the screen's coordinates into positions relative to the
 * parent's lower left corner, with y upwards. Many values are left out when they equal those of a
 * fresh Node, so a reader needs the same defaults. Pictures are stored as the walk meets them, and
 * the JSON refers to them by name.
 */
#include "baker/LayoutFile.h"

#include "baker/Support.h"

#include <nlohmann/json.hpp>

namespace baker {
namespace {

using Json = nlohmann::json;

// Drops the noise of the arithmetic, so that 320 is written as 320.
Json tidy(std::initializer_list<double> numbers) {
    Json list = Json::array();
    for (const double number : numbers) {
        // Adding 0.0 turns a negative zero into a plain one: -0.0000001 rounds to -0 and comes out
        // as 0.
        list.push_back(std::round(number * 1e6) / 1e6 + 0.0);
    }
    return list;
}

Json textJson(const Text& text) {
    Json json{{"string", text.string},
              {"size", text.size},
              {"color", text.colour},
              {"align", text.align},
              {"valign", text.valign}};
    if (text.outline) {
        json["outline"] = *text.outline;
    }
    return json;
}

Json variantJson(const Variant& variant) {
    Json json = Json::object();
    if (variant.x) {
        json["x"] = *variant.x;
    }
    if (variant.y) {
        json["y"] = *variant.y;
    }
    if (variant.move != Point{0, 0}) {
        json["move"] = tidy({variant.move.x, variant.move.y});
    }
    if (variant.scale) {
        json["scale"] = tidy({variant.scale->x, variant.scale->y});
    }
    return json;
}

struct Writer {
    const std::string& screen;
    std::map<std::string, std::string>& pictures;

    std::string store(const Bitmap& bitmap) const {
        // JPEG has no alpha channel, so a bitmap with transparency has to be a PNG.
        const bool opaque = bitmap.opaque();
        std::string bytes = opaque ? bitmap.jpeg() : bitmap.png();
        // Equal bytes share one entry, so the count grows just for new pictures and the next
        // number is free. The first two of a screen "shop" are "shop/1.jpg" and "shop/2.png", if
        // the second has transparency.
        for (const auto& [name, stored] : pictures) {
            if (stored == bytes) {
                return name;
            }
        }
        std::string name = screen + '/' + std::to_string(pictures.size() + 1) + (opaque ? ".jpg" : ".png");
        pictures[name] = std::move(bytes);
        return name;
    }

    Json childrenOf(const Node& parent) const {
        Json list = Json::array();
        for (const Node& child : parent.children) {
            list.push_back(write(child, parent.origin()));
        }
        return list;
    }

    Json write(const Node& node, Point origin) const {
        static const Node plain;
        Json json = Json::object();
        const auto put = [&]<typename Value>(const char* key, Value Node::*member) {
            if (node.*member != plain.*member) {
                json[key] = node.*member;
            }
        };
        put("name", &Node::name);
        // An area is written without a kind, just as the default "image" is.
        if (node.kind != "area") {
            put("kind", &Node::kind);
        }
        put("rotation", &Node::rotation);
        put("opacity", &Node::opacity);
        put("tag", &Node::tag);
        put("z", &Node::z);
        put("hidden", &Node::hidden);
        put("touchable", &Node::touchable);
        put("clipping", &Node::clipping);
        put("ownOpacity", &Node::ownOpacity);
        put("ownTint", &Node::ownTint);
        put("slice", &Node::slice);
        put("pressed", &Node::pressed);
        put("disabled", &Node::disabled);
        put("effect", &Node::effect);

        if (node.include.empty()) {
            json["size"] = tidy({node.box.width, node.box.height});
            json["anchor"] = tidy({node.anchor.x, node.anchor.y});
        } else {
            json["include"] = node.include + ".csb";
        }
        // An included screen gets a position just when both x and y were given. For other nodes
        // the pivot fills in for a missing one: at y 800 in a parent whose lower edge is at 1224,
        // it gives 1224 - 800 = 424.
        if (node.include.empty() || (node.x && node.y)) {
            json["position"] =
                tidy({node.x.value_or(node.pivot().x - origin.x), node.y.value_or(origin.y - node.pivot().y)});
        }
        if (node.scale != plain.scale) {
            json["scale"] = tidy({node.scale.x, node.scale.y});
        }
        if (node.tint) {
            json["tint"] = *node.tint;
        }
        if (node.fill) {
            json["fill"] = *node.fill;
        }
        if (node.text) {
            json["text"] = textJson(*node.text);
        }

        if (!node.picture.empty()) {
            json["picture"]["file"] = node.picture;
        }
        if (node.art.bitmap) {
            const Box& art = node.art.box;
            json["picture"]["file"] = store(node.art.bitmap);
            // Left out where the art fills the box exactly. Otherwise it is measured from the
            // box's lower left corner: for a box at 100, 200 of 50 by 40 and art at 90, 190 of 70
            // by 60, it is -10, -10, 70, 60.
            if (art != node.box) {
                json["picture"]["rect"] =
                    tidy({art.x - node.box.x, node.box.bottom() - art.bottom(), art.width, art.height});
            }
        }
        for (const auto& [device, variant] : node.variants) {
            json["variants"][device] = variantJson(variant);
        }
        if (!node.children.empty()) {
            json["children"] = childrenOf(node);
        }
        return json;
    }
};

} // namespace

LayoutFile::LayoutFile(const std::string& name, const Layout& layout) {
    const Node& root = layout.root;
    json =
        Json{{"size", tidy({root.box.width, root.box.height})}, {"children", Writer{name, pictures}.childrenOf(root)}}
            .dump();
}

} // namespace baker
