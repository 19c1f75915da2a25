#pragma once

#include "engine/Node.h"

#include <deque>

namespace engine {

class EditBox;

struct InputEvent {
    enum class Kind { Down, Move, Up, Cancel, Type, Compose, Enter, Backspace };

    Kind kind = Kind::Cancel;
    Vec2 location;
    std::string text;
};

/// Queues the host's input, and hands it to the nodes that claim the touch or to the box that has the keyboard.
class InputDispatcher {
public:
    void post(InputEvent event);
    /// Delivers one step's worth.
    void deliver();

    EditBox* keyboardOwner() const { return keyboardOwner_; }
    void setKeyboardOwner(EditBox* box) { keyboardOwner_ = box; }

private:
    using Phase = void (Node::*)(const Touch&);

    void handle(const InputEvent& event);
    void handleKey(const InputEvent& event);
    void beginTouch(Vec2 location);
    void finishTouch(Phase phase);
    void notify(const std::vector<std::weak_ptr<Node>>& nodes, Phase phase) const;

    std::deque<InputEvent> queue_;
    Touch touch_;
    std::vector<std::weak_ptr<Node>> claimants_;
    EditBox* keyboardOwner_ = nullptr;
};

} // namespace engine
