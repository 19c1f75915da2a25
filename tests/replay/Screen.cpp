/*
 * Finds nodes among those that the director shows, and explains why a touch would or would not
 * reach them. Names are matched against paths built from the named ancestors, and a later match in
 * the director's list is taken to lie above an earlier one. `obstacleTo` joins the checks on a
 * single node with `inputBlock`, which covers the whole screen; both return a phrase for messages,
 * or nothing if the way is free. All of it is computed from the current state at each call, so a
 * result holds only until the game steps.
 */
#include "replay/Screen.h"

#include "core/GameManager.h"
#include "core/SceneManager.h"
#include "core/TouchBlock.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "scene/GameScene.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace replay::screen {
namespace {

using engine::Node;

// typeid gives the dynamic class of the node, with its namespaces once demangled. The demangler
// allocates the buffer with malloc, hence std::free as the deleter.
std::string classOf(const Node& node) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

// Unnamed nodes are left out, so a node "left" in an unnamed box under "footer" gives
// "/footer/left". An unnamed node gets the path of its nearest named ancestor.
std::string pathOf(const Node& node) {
    std::string path;
    for (const Node* step = &node; step; step = step->parent()) {
        if (!step->name().empty()) {
            path.insert(0, "/" + step->name());
        }
    }
    return path;
}

engine::Rect boxOf(const Node& node) {
    return node.toWorld().bounds({0, 0, node.size().width, node.size().height});
}

bool isInView(const Node& node) {
    return engine::director().visibleRect().contains(centerOf(node));
}

Node* topmost(const std::function<bool(const Node&)>& matches) {
    Node* best = nullptr;
    for (Node* node : engine::director().shownNodes()) {
        // A later match replaces the best one unless that would trade a node in view for one out
        // of view. The result is the last match in view or, if there is none, the last match.
        if (matches(*node) && (!best || isInView(*node) || !isInView(*best))) {
            best = node;
        }
    }
    return best;
}

void printNode(std::ostream& out, Node& node) {
    const auto box = boxOf(node);
    // Subtracting the world position of the design origin gives coordinates counted from the
    // layer's origin; a scale of the layer is not undone.
    const auto center = box.center() - designToWorld({});
    out << describe(node) << "  at " << std::lround(center.x) << ',' << std::lround(center.y) << "  "
        << std::lround(box.width) << 'x' << std::lround(box.height);
    if (node.hitTest(box.center())) {
        const auto obstacle = obstacleTo(node);
        out << "  touchable" << (obstacle ? " but for " + *obstacle : "");
    }
    if (node.opacity() != 255) {
        out << "  opacity " << int{node.opacity()};
    }
    if (node.tag() != -1) {
        out << "  tag " << node.tag();
    }
    if (const auto text = textOf(node); text && !text->empty()) {
        out << "  \"" << *text << '"';
    }
    out << '\n';
}

} // namespace

Node* find(std::string_view path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    // Comparing the name as well keeps out unnamed children, whose paths equal that of their
    // parent.
    const auto name = path.substr(path.rfind('/') + 1);
    // The leading slash makes the match start at a whole name: "select/2" fits "/menu/select/2"
    // but not "/preselect/2".
    const auto ending = "/" + std::string(path);
    return topmost([&](const Node& node) { return node.name() == name && pathOf(node).ends_with(ending); });
}

Node* slotOf(Items item) {
    return topmost([item](const Node& node) {
        const std::string_view name = node.name();
        // Other nodes may carry the same tag, so the name must also be "item" followed by digits
        // alone: "item12" passes, "item" and "itemBox" do not.
        return node.tag() == static_cast<int>(item) && name.size() > 4 && name.starts_with("item") &&
               name.find_first_not_of("0123456789", 4) == std::string_view::npos;
    });
}

std::string topClass() {
    const Node* top = SceneManager::getInstance()->currentLayer;
    if (const auto* scene = GameScene::current(); scene && scene->getCurrentObjectLayer()) {
        top = scene->getCurrentObjectLayer();
    }
    return top ? classOf(*top) : "no scene";
}

bool showsClass(std::string_view name) {
    return std::ranges::any_of(engine::director().shownNodes(),
                               [&](const Node* node) { return classOf(*node) == name; });
}

engine::Vec2 centerOf(const Node& node) {
    return node.toWorld().apply(node.size().center());
}

// Without a current layer there is nothing to convert by, and the point comes back unchanged.
engine::Vec2 designToWorld(engine::Vec2 point) {
    const Node* layer = SceneManager::getInstance()->currentLayer;
    return layer ? layer->toWorld().apply(point) : point;
}

// Climbs until it meets the ancestor or runs out of parents; a null node is within nothing.
bool isWithin(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) {
        node = node->parent();
    }
    return node != nullptr;
}

bool isTransparent(const Node& node) {
    for (const Node* step = &node; step; step = step->parent()) {
        // An ancestor's zero opacity counts only if that ancestor passes its opacity on, while the
        // node's own always counts.
        if (step->opacity() == 0 && (step == &node || step->cascadesOpacity())) {
            return true;
        }
    }
    return false;
}

bool isFlattened(const Node& node) {
    for (const Node* step = &node; step; step = step->parent()) {
        if (step->scale() == 0 || step->scaleY() == 0) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> textOf(Node& node) {
    if (const auto* text = dynamic_cast<engine::Text*>(&node)) {
        return text->text();
    }
    if (const auto* box = dynamic_cast<engine::EditBox*>(&node)) {
        return box->text();
    }
    if (auto* button = dynamic_cast<engine::Button*>(&node)) {
        return button->title().text();
    }
    return std::nullopt;
}

std::string describe(const Node& node) {
    // A named node's path starts with a slash, which is cut off here.
    return node.name().empty() ? classOf(node) : pathOf(node).substr(1);
}

// The checks run from the broadest to the narrowest, and the first that applies is the one named.
// A touch block is looked for at the centre of the visible area, so one that does not take touches
// there goes unnoticed.
std::optional<std::string> inputBlock() {
    const auto& director = engine::director();
    if (!director.runningScene() || director.isChangingScene()) {
        return "a change of scene";
    }
    if (GameManager::isTouch) {
        return "the touch lock";
    }
    const auto isBlock = [](const Node* node) { return dynamic_cast<const TouchBlock*>(node) != nullptr; };
    if (std::ranges::any_of(director.nodesAt(director.visibleRect().center()), isBlock)) {
        return "a touch block";
    }
    return std::nullopt;
}

std::optional<std::string> obstacleTo(const Node& node) {
    auto& director = engine::director();
    if (!isInView(node)) {
        return "its centre out of view";
    }
    // Nodes in the director's overlay are exempt, so they count as reachable even while the scene
    // below is blocked.
    if (auto block = inputBlock(); block && !isWithin(&node, director.overlay())) {
        return block;
    }
    const auto takers = director.nodesAt(centerOf(node));
    // A child that takes the touch counts as the node itself, as with a label inside a button.
    if (std::ranges::any_of(takers, [&](const Node* taker) { return isWithin(taker, node); })) {
        return std::nullopt;
    }
    // From here on the node is not among the takers. If it would accept the touch by itself and
    // nobody else takes it, clipping is given as the cause; otherwise the last taker is named.
    if (!node.hitTest(centerOf(node))) {
        return "it untouchable";
    }
    return takers.empty() ? "it clipped" : describe(*takers.back()) + " in the way";
}

void printTree(std::ostream& out) {
    out << "top " << topClass() << '\n';
    for (Node* node : engine::director().shownNodes()) {
        if (!node->name().empty()) {
            printNode(out, *node);
        }
    }
    out.flush();
}

} // namespace replay::screen
