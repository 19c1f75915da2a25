/*
 * Turns queued input into touch callbacks on nodes, editing calls on the box that has the
 * keyboard, and simulated taps on buttons. post() fills the queue, and deliver() drains one step's
 * worth of it through handle() or pressButton(). A touch lives in touch_ and claimants_ from
 * beginTouch() to finishTouch(), and both a finger and a key press go through that pair.
 */
#include "engine/InputDispatcher.h"

#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Runtime.h"
#include "engine/Widget.h"

#include <algorithm>

namespace engine {

using Kind = InputEvent::Kind;

// Moves in a row collapse into the latest one. Moves with another event between them are both
// kept, so the order around it holds.
void InputDispatcher::post(InputEvent event) {
    if (event.kind == Kind::Move && !queue_.empty() && queue_.back().kind == Kind::Move) {
        queue_.pop_back();
    }
    queue_.push_back(std::move(event));
}

void InputDispatcher::deliver() {
    bool hasMoved = false;
    while (!queue_.empty() && !director().isChangingScene()) {
        // At most one move is handled per call; a second one stays at the front for the next call.
        // The flag is touched only when the event is a move.
        if (queue_.front().kind == Kind::Move && std::exchange(hasMoved, true)) {
            return;
        }
        const InputEvent event = std::move(queue_.front());
        queue_.pop_front();
        // Without a box to end, Enter stands for a button too.
        const bool standsForButton = event.kind == Kind::Button || (event.kind == Kind::Enter && !keyboardOwner_);
        if (!standsForButton) {
            handle(event);
        } else if (pressButton(event.key)) {
            // A tap lasts from one step to the next, as a finger's does.
            return;
        }
    }
    if (director().isChangingScene()) {
        queue_.clear();
        finishTouch(&Node::onTouchCancelled);
    }
}

void InputDispatcher::handle(const InputEvent& event) {
    switch (event.kind) {
    case Kind::Down:
        beginTouch(event.location);
        break;
    case Kind::Move:
        if (event.location != touch_.location) {
            touch_.previous = std::exchange(touch_.location, event.location);
            notify(claimants_, &Node::onTouchMoved);
        }
        break;
    case Kind::Up:
        touch_.previous = std::exchange(touch_.location, event.location);
        finishTouch(&Node::onTouchEnded);
        break;
    case Kind::Cancel:
        finishTouch(&Node::onTouchCancelled);
        break;
    default:
        handleKey(event);
        runtime().scheduler.collect();
    }
}

void InputDispatcher::handleKey(const InputEvent& event) {
    if (!keyboardOwner_) {
        return;
    }
    if (event.kind == Kind::Type) {
        keyboardOwner_->type(event.text);
    } else if (event.kind == Kind::Compose) {
        keyboardOwner_->compose(event.text);
    } else if (event.kind == Kind::Backspace) {
        keyboardOwner_->eraseLast();
    } else {
        // Only Enter is left here, since deliver() sends Button to pressButton().
        keyboardOwner_->endEditing();
    }
}

bool InputDispatcher::pressButton(Key key) {
    Widget* button = findButton_ ? findButton_(key) : nullptr;
    if (!button) {
        return false;
    }
    // Hidden, disabled or covered, it is not among the nodes that a finger would reach.
    const Vec2 center = button->toWorld().apply(button->size().center());
    const std::vector<Node*> takers = director().nodesAt(center);
    if (!director().visibleRect().contains(center) || std::ranges::find(takers, button) == takers.end()) {
        return false;
    }
    beginTouch(center);
    // Goes to the front, so that the tap ends before any input that was already waiting.
    queue_.push_front({.kind = Kind::Up, .location = center});
    return true;
}

void InputDispatcher::beginTouch(Vec2 location) {
    // A Down that follows another without an Up cancels the touch still open, so claimants_ holds
    // the nodes of one touch only.
    finishTouch(&Node::onTouchCancelled);
    if (keyboardOwner_ && !keyboardOwner_->covers(location)) {
        keyboardOwner_->endEditing();
        runtime().scheduler.collect();
    }
    touch_ = {location, location, location};
    for (Node* node : director().nodesAt(location)) {
        claimants_.push_back(node->weak_from_this());
    }
    notify(claimants_, &Node::onTouchBegan);
}

void InputDispatcher::finishTouch(Phase phase) {
    // claimants_ is emptied before the callbacks run, so a callback that ends the touch again
    // finds nobody left to notify.
    notify(std::exchange(claimants_, {}), phase);
}

void InputDispatcher::notify(const std::vector<std::weak_ptr<Node>>& nodes, Phase phase) const {
    for (const std::weak_ptr<Node>& claimant : nodes) {
        // The lock keeps the node alive during its callback. A node that an earlier claimant took
        // out of the running tree is skipped.
        if (const Ref<Node> node = claimant.lock(); node && node->isRunning()) {
            (*node.*phase)(touch_);
        }
        runtime().scheduler.collect();
    }
}

} // namespace engine
