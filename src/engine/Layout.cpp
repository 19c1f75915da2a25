/*
 * Builds a tree of nodes from a JSON layout, and splices in another layout where a node names one
 * under "include". loadLayout() makes the root, and build() works down recursively: it creates or
 * includes a node, applies place, variant and look in that order, and adds the children last.
 * Those three steps take the node's present value as the default for an absent key.
 */
#include "engine/Layout.h"

#include "engine/Json.h"
#include "engine/ParticleSystem.h"
#include "engine/Runtime.h"
#include "engine/ScrollView.h"

namespace engine {

class LayoutReader {
public:
    static Ref<Node> read(std::string_view file) {
        return readJson("layout", file, [&](const Json& json) {
            auto root = make<Node>();
            root->layoutFile_ = file;
            root->setSize(json.value("size", Size{}));
            LayoutReader(file).addChildren(*root, json);
            return root;
        });
    }

private:
    explicit LayoutReader(std::string_view file) : file_(file) {}

    void addChildren(Node& parent, const Json& json) const {
        if (json.contains("children")) {
            for (const Json& child : json["children"]) {
                parent.addChild(build(child));
            }
        }
    }

    // An included node is complete before the keys beside "include" are applied, so they override
    // it, and further children join those it has. Only create() reads the kind, size, picture and
    // text, so beside an "include" those keys have no effect.
    Ref<Node> build(const Json& json) const {
        Ref<Node> node = json.contains("include") ? include(json["include"]) : create(json);
        readPlace(*node, json);
        readVariant(*node, json);
        readLook(*node, json);
        const auto* scroll = dynamic_cast<ScrollView*>(node.get());
        addChildren(scroll ? scroll->container() : *node, json);
        return node;
    }

    // Takes only the first child of the included layout, without its root. If there is none, at()
    // throws and readJson() names the included file. The outer readJson() calls catch only JSON
    // exceptions, so that Error passes through them unchanged.
    static Ref<Node> include(const std::string& file) {
        return readJson("layout", file, [&](const Json& json) {
            Ref<Node> node = LayoutReader(file).build(json.at("children").at(0));
            node->layoutFile_ = file;
            return node;
        });
    }

    Ref<Node> create(const Json& json) const {
        const std::string kind = json.value("kind", "image");
        const Ref<Node> node = makeKind(kind, json);
        // Must come before readPlace(), which keeps this middle anchor for a node that names none.
        node->setAnchor({0.5f, 0.5f});
        node->setSize(json.value("size", Size{}));
        // A scroll view that took no touches could not scroll.
        if (auto* widget = dynamic_cast<Widget*>(node.get())) {
            widget->setTouchEnabled(json.value("touchable", kind == "list" || kind == "scroll"));
        }
        // Needs the size set above, since the "rect" of a picture is stored together with
        // image.size().
        if (auto* image = dynamic_cast<ImageView*>(node.get())) {
            readPicture(*image, json);
        }
        return node;
    }

    Ref<Node> makeKind(const std::string& kind, const Json& json) const {
        if (kind == "image" || kind == "area") {
            return make<ImageView>();
        }
        if (kind == "button") {
            auto button = make<Button>();
            button->loadTextures({}, json.value("pressed", ""), json.value("disabled", ""));
            readText(button->title(), json);
            return button;
        }
        if (kind == "text") {
            auto text = make<Text>();
            readText(*text, json);
            return text;
        }
        if (kind == "panel") {
            auto panel = make<Panel>();
            panel->setFill(optional<Color>(json, "fill"));
            return panel;
        }
        if (kind == "list") {
            return make<ListView>();
        }
        if (kind == "scroll") {
            return make<ScrollView>();
        }
        if (kind == "particles") {
            return make<ParticleSystem>(json.at("effect").get<std::string>());
        }
        if (kind == "node") {
            return make<Node>();
        }
        throw Error("unknown kind \"" + kind + "\" in the layout " + file_);
    }

    // What a node leaves out stays as it is, which for an included one is as its own layout has it.

    static void readPlace(Node& node, const Json& json) {
        // Writing the fields directly works only while the node has no parent. A parent keeps its
        // children sorted by localZ_, and a later change must go through setLocalZ().
        node.name_ = json.value("name", node.name_);
        node.tag_ = json.value("tag", node.tag_);
        node.localZ_ = json.value("z", node.localZ_);
        node.anchor_ = json.value("anchor", node.anchor_);
        node.position_ = json.value("position", node.position_);
        node.scale_ = json.value("scale", node.scale_);
        node.rotation_ = json.value("rotation", node.rotation_);
    }

    // Moved as the code would move it, so that the numbers come out the same to the last bit.
    static void readVariant(Node& node, const Json& json) {
        const std::string& name = runtime().layoutVariant;
        if (name.empty() || !json.contains("variants") || !json["variants"].contains(name)) {
            return;
        }
        const Json& variant = json["variants"][name];
        node.position_.x = variant.value("x", node.position_.x);
        node.position_.y = variant.value("y", node.position_.y);
        // The move is added after x and y have replaced the position: from (100, 50), an x of 120
        // and a move of [5, -10] give (125, 40).
        node.position_ = node.position_ + variant.value("move", Vec2{});
        node.scale_ = variant.value("scale", node.scale_);
    }

    static void readLook(Node& node, const Json& json) {
        // The key says the opposite of the field, so both the default and the result are negated.
        // For a visible node without "hidden" the default is false, and visible_ stays true.
        // "ownOpacity" and "ownTint" work the same way.
        node.visible_ = !json.value("hidden", !node.visible_);
        node.opacity_ = json.value("opacity", node.opacity_);
        node.color_ = json.value("tint", node.color_);
        node.clipping_ = json.value("clipping", node.clipping_);
        node.cascadeOpacity_ = !json.value("ownOpacity", !node.cascadeOpacity_);
        node.cascadeColor_ = !json.value("ownTint", !node.cascadeColor_);
    }

    static void readPicture(ImageView& image, const Json& json) {
        if (json.contains("picture")) {
            const Json& picture = json["picture"];
            image.textureName_ = picture.at("file");
            image.texture_ = textures().get(image.textureName_);
            if (const auto rect = optional<std::array<float, 4>>(picture, "rect")) {
                const auto [x, y, width, height] = *rect;
                image.placement_ = {{x, y, width, height}, image.size()};
            }
        }
        if (const auto slice = optional<std::array<float, 4>>(json, "slice")) {
            const auto [left, top, right, bottom] = *slice;
            image.setNineSlice({left, top, right, bottom});
        }
    }

    static void readText(Text& text, const Json& node) {
        // This "size" is the extent of the node; the one inside "text" is the font size.
        text.setSize(node.value("size", Size{}));
        if (!node.contains("text")) {
            return;
        }
        const Json& json = node["text"];
        const auto align = [&](const char* key) {
            const std::string word = json.value(key, "center");
            // Any word other than "center", "left" and "top" gives End, as "right" and "bottom"
            // do.
            return word == "center" ? Align::Center : word == "left" || word == "top" ? Align::Start : Align::End;
        };
        text.setFontSize(json.value("size", text.fontSize()));
        text.setTextColor(json.value("color", WHITE));
        text.setOutline(optional<Color>(json, "outline"));
        text.setAlignment(align("align"), align("valign"));
        text.setText(json.value("string", ""));
    }

    template <class T>
    static std::optional<T> optional(const Json& json, const char* key) {
        // Only an absent key gives nullopt. A null under the key is converted like any other value
        // and throws, so the layout counts as broken.
        return json.contains(key) ? std::optional(json[key].get<T>()) : std::nullopt;
    }

    std::string file_;
};

Ref<Node> loadLayout(std::string_view file) {
    // A string_view need not end in the zero byte that %s relies on, hence the copy.
    log("Loading %s", std::string(file).c_str());
    return LayoutReader::read(file);
}

} // namespace engine
