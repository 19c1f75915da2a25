/*
 * Keeps the tree of nodes: ownership, order by local z, transforms, lookup by name or tag, and the
 * actions and updates tied to a node. A parent owns its children and an optional inlay, while
 * parent_ is a plain pointer back that owns nothing. Entering a running tree starts what run() and
 * scheduleUpdate() have prepared, and leaving it drops them.
 */
#include "engine/Node.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Painter.h"
#include "engine/Runtime.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    unscheduleUpdate();
    // The children's destructors must not find a parent that is half gone.
    const std::vector<Ref<Node>> children = std::exchange(children_, {});
    for (const Ref<Node>& child : children) {
        child->parent_ = nullptr;
    }
    if (inlay_) {
        inlay_->parent_ = nullptr;
    }
}

// The parent check comes first, so a refused child leaves both nodes unchanged. The reference
// `added` outlives the move of `child`, because children_ then owns the node.
void Node::adopt(Ref<Node> child, std::optional<int> z) {
    if (child->parent_) {
        throw Error("the node \"" + child->name_ + "\" has a parent already");
    }
    Node& added = *child;
    added.parent_ = this;
    added.localZ_ = z.value_or(added.localZ_);
    insertChild(std::move(child));
    if (running_) {
        added.enter();
    }
}

// Keeps children_ sorted by localZ_, with equals in order of arrival: a 0 put into 0, 0, 5 lands
// third.
void Node::insertChild(Ref<Node> child) {
    const auto place = std::ranges::upper_bound(children_, child->localZ_, {}, &Node::localZ_);
    children_.insert(place, std::move(child));
}

// Leaves parent_ for the caller to settle. An inlay has a parent_ but is not in children_, so
// removing it or changing its z ends in this Error.
Ref<Node> Node::takeChild(const Node& child) {
    const auto place = std::ranges::find(children_, &child, &Ref<Node>::get);
    if (place == children_.end()) {
        throw Error("a part of \"" + name_ + "\" is treated as its child");
    }
    Ref<Node> taken = std::move(*place);
    children_.erase(place);
    return taken;
}

void Node::setInlay(Ref<Node> inlay) {
    inlay_ = std::move(inlay);
    inlay_->parent_ = this;
}

void Node::removeFromParent() {
    if (!parent_) {
        return;
    }
    // This reference keeps the node alive through leave(), though its parent has let go of it.
    // With a runtime it then passes to the scheduler; without one it ends here.
    Ref<Node> self = parent_->takeChild(*this);
    parent_ = nullptr;
    leave();
    if (Runtime* shared = Runtime::current()) {
        shared->scheduler.retire(std::move(self));
    }
}

void Node::removeAllChildren() {
    while (!children_.empty()) {
        children_.back()->removeFromParent();
    }
}

void Node::enter() {
    running_ = true;
    Scheduler& scheduler = runtime().scheduler;
    for (const Ref<ActionRun>& run : runs_) {
        scheduler.start(run);
    }
    if (ticker_) {
        scheduler.start(ticker_);
    }
    runningChanged();
    if (inlay_) {
        inlay_->enter();
    }
    for (const Ref<Node>& child : children_) {
        child->enter();
    }
}

void Node::leave() {
    // Actions are dropped, not paused: a node that is added again starts without them.
    stopAllActions();
    unscheduleUpdate();
    if (std::exchange(running_, false)) {
        runningChanged();
    }
    if (inlay_) {
        inlay_->leave();
    }
    for (const Ref<Node>& child : children_) {
        child->leave();
    }
}

Node* Node::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const Ref<Node>& child : children_) {
        if (child->name_ == first) {
            // The first child of that name decides: if the rest of the path is not under it, a
            // later namesake is not tried. The inlay is searched only when no child has the name.
            return slash == std::string_view::npos ? child.get() : child->findChild(path.substr(slash + 1));
        }
    }
    return inlay_ ? inlay_->findChild(path) : nullptr;
}

Node* Node::findChildByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    if (found != children_.end()) {
        return found->get();
    }
    return inlay_ ? inlay_->findChildByTag(tag) : nullptr;
}

void Node::missingChild(std::string_view path) const {
    std::string fullPath(path);
    const Node* node = this;
    // Climbs to the nearest node that carries a layout file and puts the names passed on the way
    // in front. Asked of "row" inside "list", "icon" becomes "list/row/icon".
    for (; node && node->layoutFile_.empty(); node = node->parent_) {
        if (!node->name_.empty()) {
            fullPath = node->name_ + "/" + fullPath;
        }
    }
    throw Error("the node \"" + fullPath + (findChild(path) ? "\" is of another kind" : "\" is missing") +
                (node ? " in the layout " + node->layoutFile_ : ""));
}

Ref<Node> Node::clone() const {
    auto copy = make<Node>();
    copyTo(*copy);
    return copy;
}

// Actions, the ticker and the parent are not copied, so the copy starts out idle and unattached.
void Node::copyTo(Node& copy) const {
    copy.name_ = name_;
    copy.layoutFile_ = layoutFile_;
    copy.tag_ = tag_;
    copy.localZ_ = localZ_;
    copy.globalZ_ = globalZ_;
    copy.position_ = position_;
    copy.size_ = size_;
    copy.anchor_ = anchor_;
    copy.scale_ = scale_;
    copy.rotation_ = rotation_;
    copy.color_ = color_;
    copy.opacity_ = opacity_;
    copy.visible_ = visible_;
    copy.cascadeOpacity_ = cascadeOpacity_;
    copy.cascadeColor_ = cascadeColor_;
    copy.clipping_ = clipping_;
    copy.swallowsTouches_ = swallowsTouches_;
    if (inlay_) {
        copy.setInlay(inlay_->clone());
    }
    for (const Ref<Node>& child : children_) {
        copy.addChild(child->clone());
    }
}

void Node::setLocalZ(int z) {
    // An unchanged z keeps the node's place, while a changed one puts it behind siblings of equal
    // z. takeChild() searches by address, so it finds the node although the list is out of order
    // at that moment.
    if (std::exchange(localZ_, z) != z && parent_) {
        parent_->insertChild(parent_->takeChild(*this));
    }
}

Transform Node::toParent() const {
    Transform transform{.a = scale_.x, .d = scale_.y};
    if (rotation_ != 0) {
        // Clockwise with y up: at scale 1, a rotation of 90 degrees takes (1, 0) to (0, -1).
        const float cosine = std::cos(radians(rotation_));
        const float sine = std::sin(radians(rotation_));
        transform = {cosine * scale_.x, -sine * scale_.x, sine * scale_.y, cosine * scale_.y};
    }
    // position_ is where the anchor lands. With size 100 by 40, anchor (0.5, 0.5), scale 2, no
    // rotation and position (200, 100), the lower left corner lands on (100, 60).
    const Vec2 origin = position_ - transform.apply({anchor_.x * size_.width, anchor_.y * size_.height});
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Rect Node::boundingBox() const {
    return toParent().bounds(box());
}

Rect Node::boundsIn(const Node& ancestor) const {
    Transform transform;
    for (const Node* node = this; node != &ancestor; node = node->parent_) {
        // The climb passed the top without meeting `ancestor`. The transform now leads to the
        // world, and the inverse takes it from there into the other node's space.
        if (!node) {
            return (ancestor.toWorld().inverse() * transform).bounds(box());
        }
        transform = node->toParent() * transform;
    }
    return transform.bounds(box());
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::run(const Action& action) {
    // While the node is not running, the action waits in runs_ until enter() starts it.
    runs_.push_back(std::make_shared<ActionRun>(*this, action));
    if (running_) {
        runtime().scheduler.start(runs_.back());
    }
}

void Node::after(float seconds, Callback callback) {
    run({act::delay(seconds), act::call(std::move(callback))});
}

void Node::stopAllActions() {
    for (const Ref<ActionRun>& run : std::exchange(runs_, {})) {
        // Others may still share the run, so its plain pointer to this node must be cleared before
        // the node goes.
        run->node = nullptr;
    }
}

bool Node::hasActions() const {
    return !runs_.empty();
}

void Node::scheduleUpdate(float interval, float firstDelay) {
    // An existing ticker is changed in place, and `firstDelay` is then ignored. With 50 ticks
    // waited and a new interval of 10, the wait is cut to 10.
    if (ticker_) {
        ticker_->interval = toTicks(interval);
        if (ticker_->firstDelay == 0) {
            // Time waited under a longer interval is not made up for in a burst.
            ticker_->waited = std::min(ticker_->waited, ticker_->interval);
        }
        return;
    }
    ticker_ = std::make_shared<Ticker>(Ticker{this, toTicks(interval), toTicks(firstDelay)});
    if (running_) {
        runtime().scheduler.start(ticker_);
    }
}

void Node::unscheduleUpdate() {
    if (ticker_) {
        ticker_->node = nullptr;
        ticker_.reset();
    }
}

ColorLayer::ColorLayer(Color fill, Opacity opacity) : fill_(fill) {
    Node::setSize(director().designSize());
    setOpacity(opacity);
    setCascadeOpacity(false);
}

void ColorLayer::paint(Painter& painter) const {
    // Paints with fill_, which is kept apart from the node's color_.
    painter.fill(box(), fill_);
}

} // namespace engine
