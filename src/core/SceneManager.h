#pragma once

#include "core/Scene.h"
#include "core/Singleton.h"

namespace engine {
class Scene;
}
class PlayScene;

/// Builds the scenes and changes between them.
class SceneManager : public Singleton<SceneManager> {
public:
    enum class SceneType { Title = 0, Play = 1, Clear = 2, Splash = 4 };
    using Factory = std::function<engine::Ref<Ombrik::Scene>()>;

    /// Replaces an earlier factory of that type. Lasts as long as the process.
    static void registerScene(SceneType type, Factory factory);

    /// Builds a scene without running it. While its layer is being made, the members below still tell of the
    /// previous scene.
    engine::Ref<engine::Scene> scene(SceneType type);
    void sceneWithFade(SceneType type, float seconds = 2, engine::Color through = engine::WHITE);
    /// Draws a black curtain, holds it and lifts it, `seconds` each. The callback runs halfway.
    void fade(engine::Callback behindCurtain, float seconds = 1);

    SceneType getSceneType() const { return sceneType; }
    /// The current layer if it is the play scene, else null.
    PlayScene* playScene() const;

    // The scene that was built last, also while it is still fading in. Both pointers are null once it is gone.
    engine::Scene* currentScene = nullptr;
    SceneType sceneType = SceneType::Splash;
    Ombrik::Scene* currentLayer = nullptr;
};

using SceneType = SceneManager::SceneType;
