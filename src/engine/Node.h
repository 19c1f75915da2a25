#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Painter;
struct ActionRun;
struct Ticker;

/// Locations are in world coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

/// An element of the scene graph. Its parent owns it; references to it are good while it is in the tree.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree.

    template <class T>
    T& addChild(Ref<T> child, std::optional<int> z = {}) {
        T& added = *child;
        adopt(std::move(child), z);
        return added;
    }
    /// Ends the actions and updates of the node and of all within it. The node outlives the running callback.
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return parent_; }
    /// In drawing order: by local z, then by arrival.
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// By name, or by a path such as "open/item"; null when there is none.
    Node* findChild(std::string_view path) const;
    Node* findChildByTag(int tag) const;
    /// A child that has to be there: throws an Error that names it and its layout.
    template <class T = Node>
    T& child(std::string_view path) const {
        auto* found = dynamic_cast<T*>(findChild(path));
        if (!found) {
            missingChild(path);
        }
        return *found;
    }
    /// A copy of a layout's node with all within it, without actions or callbacks.
    virtual Ref<Node> clone() const;
    /// Whether it is part of a scene that has been shown and not yet replaced.
    bool isRunning() const { return running_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    void setLocalZ(int z);
    /// Outranks the tree's order, for drawing and for touches. Children inherit it.
    void setGlobalZ(int z) { globalZ_ = z; }

    // Geometry. The position is where the anchor lies in the parent, whose origin is its lower left corner.

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Size size() const { return size_; }
    virtual void setSize(Size size) { size_ = size; }
    /// The node's box in its own space.
    Rect box() const { return {0, 0, size_.width, size_.height}; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    float scale() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    /// Clockwise, in degrees, not normalised.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Transform toParent() const;
    Transform toWorld() const;
    /// In the parent's space.
    Rect boundingBox() const;
    /// In the space of `ancestor`.
    Rect boundsIn(const Node& ancestor) const;

    // Look. A node reports its own values; what is drawn is multiplied by those of its ancestors.

    bool isVisible() const { return visible_; }
    /// Visible, and so are all its ancestors.
    bool isShown() const;
    void setVisible(bool visible) { visible_ = visible; }
    Opacity opacity() const { return opacity_; }
    void setOpacity(Opacity opacity) { opacity_ = opacity; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }
    /// Cuts what is within the node to its box, for drawing and for touches.
    void setClipping(bool clipping) { clipping_ = clipping; }

    // Time. Both actions and updates wait until the node is running, and go on while it is hidden.

    void run(const Action& action);
    void after(float seconds, Callback callback);
    void stopAllActions();
    /// A pending delay counts.
    bool hasActions() const;
    /// Calls update() every step, or every `interval` seconds, first after `firstDelay` if one is given.
    /// Scheduling again changes only the interval.
    void scheduleUpdate(float interval = 0, float firstDelay = 0);
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    // Touches. Shown nodes are asked from the topmost down, until one that claims the touch swallows it.

    /// Whether the node would claim a touch that begins at this point of the world.
    virtual bool hitTest(Vec2 /*location*/) const { return false; }
    virtual void onTouchBegan(const Touch& /*touch*/) {}
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    void setSwallowTouches(bool swallow) { swallowsTouches_ = swallow; }

protected:
    /// The second phase of make(): here the node is whole, and its virtual functions are its own.
    virtual void init() {}
    /// Draws the node's own look, in its own space.
    virtual void paint(Painter& /*painter*/) const {}
    /// The node has joined a running scene, or left it. Must not change the tree.
    virtual void runningChanged() {}

    /// A part of the node itself, such as a button's title: drawn over it and run with it, but not a child.
    Node* inlay() const { return inlay_.get(); }
    void setInlay(Ref<Node> inlay);
    /// For clone(): gives `copy` what every node has, and clones of the inlay and the children.
    void copyTo(Node& copy) const;

private:
    friend class Director;
    friend class LayoutReader;
    friend class RelativeMove;
    friend class SceneWalk;
    friend class Scheduler;
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);

    void adopt(Ref<Node> child, std::optional<int> z);
    void insertChild(Ref<Node> child);
    Ref<Node> takeChild(const Node& child);
    void enter();
    void leave();
    [[noreturn]] void missingChild(std::string_view path) const;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Ref<Node> inlay_;
    std::vector<Ref<ActionRun>> runs_;
    Ref<Ticker> ticker_;
    std::string name_;
    /// The file that a layout's root came from.
    std::string layoutFile_;
    int tag_ = -1;
    int localZ_ = 0;
    std::optional<int> globalZ_;
    Vec2 position_;
    /// The position before rounding, so that relative moves add up without error.
    double exactX_ = 0;
    double exactY_ = 0;
    Size size_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Color color_ = WHITE;
    Opacity opacity_ = 255;
    bool visible_ = true;
    bool cascadeOpacity_ = true;
    bool cascadeColor_ = true;
    bool clipping_ = false;
    bool swallowsTouches_ = true;
    bool running_ = false;
};

/// The one way to create a node.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).init();
    return node;
}

/// A rectangle of one colour, as large as the design area. Its opacity is its own, not its children's.
class ColorLayer : public Node {
public:
    explicit ColorLayer(Color fill = BLACK, Opacity opacity = 0);
    void setFill(Color fill) { fill_ = fill; }

protected:
    void paint(Painter& painter) const override;

private:
    Color fill_;
};

} // namespace engine
