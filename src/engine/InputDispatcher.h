#pragma once

#include "engine/Node.h"

#include <deque>

namespace engine {

class EditBox;
class Widget;

/// Enter and Backspace go to the box that has the keyboard. The others, and Enter while no box has it, stand for
/// buttons that the game names.
enum class Key { Enter, Backspace, Back, Left, Right };

struct InputEvent {
    enum class Kind { Down, Move, Up, Cancel, Type, Compose, Enter, Backspace, Button };

    Kind kind = Kind::Cancel;
    Vec2 location;
    std::string text;
    Key key = Key::Back;
};

/// Queues the host's input, and hands it to the nodes that claim the touch or to the box that has the keyboard.
class InputDispatcher {
public:
    /// The button that a key stands for now, or null.
    using ButtonFinder = std::function<Widget*(Key)>;

    void post(InputEvent event);
    /// Delivers one step's worth.
    void deliver();

    EditBox* keyboardOwner() const { return keyboardOwner_; }
    void setKeyboardOwner(EditBox* box) { keyboardOwner_ = box; }
    void setButtonFinder(ButtonFinder finder) { findButton_ = std::move(finder); }

private:
    using Phase = void (Node::*)(const Touch&);

    void handle(const InputEvent& event);
    void handleKey(const InputEvent& event);
    /// Puts a finger down on the button, if a tap there would reach it, and tells whether it did.
    bool pressButton(Key key);
    void beginTouch(Vec2 location);
    void finishTouch(Phase phase);
    void notify(const std::vector<std::weak_ptr<Node>>& nodes, Phase phase) const;

    std::deque<InputEvent> queue_;
    Touch touch_;
    std::vector<std::weak_ptr<Node>> claimants_;
    EditBox* keyboardOwner_ = nullptr;
    ButtonFinder findButton_;
};

} // namespace engine
