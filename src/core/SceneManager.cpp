/*
 * Builds scenes from registered factories, changes between them with a fade, and keeps track of
 * the one built last. `scene` makes the layer, puts it in a holder scene, passes contacts on to
 * the play scene's handlers, and only then moves the manager's pointers. Those pointers own
 * nothing, so the holder clears them when it dies.
 */
#include "core/SceneManager.h"

#include "core/GameManager.h"
#include "core/PlayScene.h"
#include "core/TouchBlock.h"
#include "engine/Director.h"
#include "host/NativeLauncher.h"

namespace act = engine::act;

namespace {

constexpr float TABLET_SHIFT = 160;

// Inside a function, the map is ready even for a registration made while another file's statics
// are being initialized.
std::map<SceneType, SceneManager::Factory>& factories() {
    static std::map<SceneType, SceneManager::Factory> all;
    return all;
}

/// Has the manager forget it before its layer starts to die, since the destructors in there still call services.
class LayerScene : public engine::Scene {
public:
    explicit LayerScene(SceneManager& manager) : manager_(manager) {}
    ~LayerScene() override {
        // In a fade the next scene is built while this one still lives, and the pointers must then
        // go on naming the new one.
        if (manager_.currentScene == this) {
            manager_.currentScene = nullptr;
            manager_.currentLayer = nullptr;
        }
    }

    void hold(const engine::Ref<Ombrik::Scene>& layer) {
        layer_ = layer;
        addChild(layer);
    }

private:
    SceneManager& manager_;
    engine::Ref<Ombrik::Scene> layer_;
};

} // namespace

void SceneManager::registerScene(SceneType type, Factory factory) {
    factories()[type] = std::move(factory);
}

engine::Ref<engine::Scene> SceneManager::scene(SceneType type) {
    const auto factory = factories().find(type);
    // A type without a factory still gives a scene, but an empty one: `currentLayer` is null, and
    // `fade` does nothing.
    const auto layer = factory == factories().end() ? nullptr : factory->second();
    const auto built = engine::make<LayerScene>(*this);
    if (layer) {
        if (NativeLauncher::isTablet()) {
            layer->setY(layer->y() - TABLET_SHIFT);
        }
        built->hold(layer);
    }
    built->onContactBegin([this](const engine::Contact& contact) {
        if (PlayScene* play = playScene()) {
            ask(play->handlers().onContactBegin, contact);
        }
    });
    currentScene = built.get();
    sceneType = type;
    currentLayer = layer.get();
    return built;
}

void SceneManager::sceneWithFade(SceneType type, float seconds, engine::Color through) {
    engine::director().replaceScene(scene(type), seconds, through);
}

void SceneManager::fade(engine::Callback behindCurtain, float seconds) {
    if (!currentLayer) {
        return;
    }
    GameManager::getInstance()->hiddenButtons(3 * seconds);
    currentLayer->addChild(TouchBlock::create())
        .run({act::easeInOut(act::fadeIn(seconds)), act::delay(seconds), act::easeInOut(act::fadeOut(seconds)),
              act::removeSelf()});
    // Halfway through the hold, when the screen is black: with 1 second the curtain is closed from
    // 1 to 2, and this runs at 1.5.
    currentLayer->after(1.5f * seconds, std::move(behindCurtain));
}

PlayScene* SceneManager::playScene() const {
    return dynamic_cast<PlayScene*>(currentLayer);
}
