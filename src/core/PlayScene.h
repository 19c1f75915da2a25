#pragma once

#include "core/Inventory.h"
#include "core/Scene.h"

#include <functional>
#include <type_traits>

namespace engine {
struct Contact;
}
class Hint;

/// What the services share with the play scene: its inventory, which lives as long as the scene, and what the scene
/// has registered to do for them. The services call nothing of the scene but these handlers.
class PlayScene : public Ombrik::Scene {
public:
    /// An empty one does nothing and answers false.
    struct Handlers {
        /// Shows or hides the header and the footer.
        std::function<void(bool visible)> setBarsVisible;
        std::function<void(bool backEnabled)> setTouchBlockEnabled;
        std::function<void(const engine::Contact& contact)> onContactBegin;
        /// Whether the top layer is a mini-game that has help to give.
        std::function<bool()> canHelpGame;
        /// Lets that mini-game give its help, and closes the menu.
        std::function<void()> helpGame;
        std::function<void(const Hint& hint)> showHint;
        /// Tells the player that progress cannot be saved for now.
        std::function<void()> showSaveFailure;
    };

    Inventory& inventory() { return inventory_; }
    const Handlers& handlers() const { return handlers_; }

protected:
    void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

private:
    Inventory inventory_;
    Handlers handlers_;
};

/// Calls the handler unless it is empty; an empty one answers false.
template <class Result, class... Args>
Result ask(const std::function<Result(Args...)>& handler, std::type_identity_t<Args>... args) {
    if (handler) {
        return handler(std::forward<Args>(args)...);
    }
    return Result();
}
