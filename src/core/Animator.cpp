#include "core/Animator.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/Progress.h"
#include "core/SceneManager.h"
#include "engine/Director.h"
#include "engine/VideoPlayer.h"
#include "host/NativeLauncher.h"

namespace {

std::string fileOf(std::string_view movie) {
    return (movie == Animator::TITLE_MOVIE ? "" : engine::files().writablePath()) + std::string(movie);
}

} // namespace

bool Animator::canShow(std::string_view name) const {
    return DataManager::getInstance()->getBgmVolume() != 0 &&
           (name == TITLE_MOVIE || engine::Files::exists(fileOf(name)));
}

void Animator::showMovie(std::string_view name, float duration) {
    engine::Node* layer = SceneManager::getInstance()->currentLayer;
    if (!layer) {
        return;
    }
    GameManager::getInstance()->createTouchBlockLayer(duration);

    const bool tablet = NativeLauncher::isTablet();
    const auto player = engine::make<engine::VideoPlayer>();
    player->setSize({640, 1385});
    player->setPosition({tablet ? 320.5f : 320, 692});
    player->setScale(tablet ? 1.001f : 1);
    layer->addChild(player).play(fileOf(name));
    player_ = player;

    layer->after(duration, [this] { removePlayer(); });
    if (done(Conditions::TutorialDone)) {
        layer->after(1, [duration] { NativeLauncher::createView(duration); });
    }
}

void Animator::stopVideo() {
    SceneManager* scenes = SceneManager::getInstance();
    if (scenes->getSceneType() != SceneType::Title || !scenes->currentLayer) {
        return;
    }
    removePlayer();
    scenes->currentLayer->stopAllActions();
    scenes->currentLayer->after(0.1f, [scenes] {
        GameManager::getInstance()->endIgnoringInteractionEvents();
        scenes->sceneWithFade(SceneType::Play, 2, engine::BLACK);
    });
}

void Animator::removePlayer() {
    if (const auto player = std::exchange(player_, {}).lock()) {
        player->stop();
        player->removeFromParent();
    }
}
