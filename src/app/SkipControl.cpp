#include "app/SkipControl.h"

#include "app/EntryPoints.h"
#include "core/SceneManager.h"
#include "engine/Director.h"

namespace {

constexpr engine::Size SIZE{132, 76};
constexpr float MARGIN = 24;
constexpr float FADE_SECONDS = 0.5f;
/// The game calls its host this long after the movie has started.
constexpr float MOVIE_HEAD_START = 1;

bool isInTitle() {
    return SceneManager::getInstance()->getSceneType() == SceneType::Title;
}

} // namespace

void SkipControl::showOverMovie(float movieSeconds) {
    namespace act = engine::act;
    if (isInTitle()) {
        auto& control = engine::director().overlay().addChild(engine::make<SkipControl>());
        control.run({act::fadeIn(FADE_SECONDS), act::delay(movieSeconds - MOVIE_HEAD_START - 2 * FADE_SECONDS),
                     act::fadeOut(FADE_SECONDS), act::removeSelf()});
    }
}

void SkipControl::init() {
    setName(NAME);
    loadTextures("skip_movie.png");
    setSize(SIZE);
    setAnchor({1, 0});
    setOpacity(0);
    onTap([this] {
        tressolin_AppActivity_stopVideo();
        removeFromParent();
    });
    scheduleUpdate();
}

void SkipControl::update(float /*seconds*/) {
    // The window may be resized while the movie plays.
    const auto view = engine::director().visibleRect();
    setPosition({view.right() - MARGIN, view.y + MARGIN});
}
