#include "frontend/FrontEndScene.h"

#include "engine/Director.h"
#include "engine/Layout.h"

using namespace engine;

FrontEndScene::FrontEndScene(std::string_view layout) : layout_(addChild(loadLayout(layout))) {}

FrontEndScene::~FrontEndScene() {
    // This scene's nodes still hold their pictures, so the next scene does the sweeping.
    if (engine::Scene* next = director().runningScene()) {
        next->after(0.1f, [] { textures().removeUnused(); });
    }
}

void FrontEndScene::setWidgetEvent(Widget& widget, Callback callback) {
    widget.onTap(std::move(callback));
}
