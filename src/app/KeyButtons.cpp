#include "app/KeyButtons.h"

#include "engine/Director.h"
#include "frontend/LineAt.h"
#include "items/HintViewLayer.h"
#include "items/ItemViewLayer.h"
#include "scene/FrameLayer.h"
#include "scene/GameScene.h"
#include "scene/MemoLayer.h"
#include "scene/MenuLayer.h"
#include "scene/SettingLayer.h"

#include <array>

namespace {

using engine::Node;
using engine::Widget;

template <class Layer>
bool isA(const Node& node) {
    return dynamic_cast<const Layer*>(&node) != nullptr;
}

struct Window {
    bool (*is)(const Node&);
    /// The ends of the paths to the buttons that Escape and Enter stand for; Enter may stand for none.
    const char* back;
    const char* enter = nullptr;
};

// A question's No is what Escape answers, so a question without a close button takes it too.
constexpr std::array WINDOWS{
    Window{isA<FrameLayer>, "No", "Yes"}, Window{isA<LineAt>, "close"},        Window{isA<MenuLayer>, "close"},
    Window{isA<SettingLayer>, "close"},   Window{isA<MemoLayer>, "obj/close"}, Window{isA<ItemViewLayer>, "close"},
    Window{isA<HintViewLayer>, "close"},
};

Widget* within(const Node& node, std::string_view path) {
    if (auto* found = dynamic_cast<Widget*>(node.findChild(path))) {
        return found;
    }
    for (const auto& child : node.children()) {
        if (Widget* found = within(*child, path)) {
            return found;
        }
    }
    return nullptr;
}

/// Of the window on top. Hidden, as a frame without a choice has its No, it makes the key do nothing.
Widget* windowButton(engine::Key key) {
    const Window* top = nullptr;
    const Node* topNode = nullptr;
    for (const Node* node : engine::director().shownNodes()) {
        for (const Window& window : WINDOWS) {
            if (window.is(*node)) {
                top = &window;
                topNode = node;
            }
        }
    }
    const char* path = !top ? nullptr : key == engine::Key::Enter ? top->enter : top->back;
    return path ? within(*topNode, path) : nullptr;
}

} // namespace

Widget* keyButton(engine::Key key) {
    GameScene* scene = GameScene::current();
    if (key == engine::Key::Enter) {
        return windowButton(key);
    }
    if (key == engine::Key::Back) {
        Widget* close = windowButton(key);
        return close || !scene ? close : &scene->backButton();
    }
    if (!scene) {
        return nullptr;
    }
    return key == engine::Key::Left ? &scene->leftButton() : &scene->rightButton();
}
