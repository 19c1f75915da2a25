#pragma once

#include "core/SceneManager.h"
#include "frontend/FrontEndScene.h"

/// The way into the game: a tap anywhere, or, once it has been cleared, a choice of playing on and starting over.
class TitleScene final : public FrontEndScene {
public:
    TitleScene();
    static engine::Ref<TitleScene> create() { return engine::make<TitleScene>(); }

private:
    void init() override;
    void createButtons();
    void fadeImages();
    void showLogo();
    void awaitTap();
    void hidePrompt();
    void showSelect();
    void showRestart();
    void sceneTransition(SceneType type);

    engine::ImageView& logo_;
    engine::ImageView& prompt_;
    /// Opaque at first; once it has faded, it takes the tap for the whole screen.
    engine::Widget& cover_;
    engine::Node& select_;
    engine::Node& restart_;
};
