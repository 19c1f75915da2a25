/*
 * Blocks input for the scene on show, hides and shows the bars of the play scene, and derives the
 * stage from the recorded conditions. It asks `SceneManager` anew at each call for the current
 * layer or play scene, and does nothing to them when there is none. Bars are reached through the
 * handlers that the scene offers.
 */
#include "core/GameManager.h"

#include "core/PlayScene.h"
#include "core/Progress.h"
#include "core/SceneManager.h"
#include "core/TouchBlock.h"
#include "engine/Director.h"

namespace {

constexpr const char* CONCENT_PLACE = "ConcentPlace";

engine::Node* currentLayer() {
    return SceneManager::getInstance()->currentLayer;
}

PlayScene* playScene() {
    return SceneManager::getInstance()->playScene();
}

} // namespace

GameManager::~GameManager() {
    isTouch = false;
}

void GameManager::beginIgnoringInteractionEvents() {
    engine::Node* layer = currentLayer();
    // The pointer is weak, so a block that went with its layer reads as null here, and a new one
    // is made.
    const auto earlier = touchBlockLayer.lock();
    // A block of the scene that is fading out does not count.
    if (layer && (!earlier || earlier->parent() != layer)) {
        const auto block = TouchBlock::create();
        layer->addChild(block);
        touchBlockLayer = block;
    }
}

void GameManager::beginIgnoringInteractionEvents(float seconds) {
    beginIgnoringInteractionEvents();
    if (engine::Node* layer = currentLayer()) {
        // An earlier timer is not put off: after a call for 1 second and, half a second later, one
        // for 2, the block goes at 1 second.
        layer->after(seconds, [this] { endIgnoringInteractionEvents(); });
    }
}

void GameManager::endIgnoringInteractionEvents() {
    // Empties the member before the removal, so a second end finds nothing and does nothing.
    if (const auto block = std::exchange(touchBlockLayer, {}).lock()) {
        block->removeFromParent();
    }
}

void GameManager::createTouchBlockLayer(float seconds) {
    if (engine::Node* layer = currentLayer()) {
        const auto block = TouchBlock::create();
        layer->addChild(block);
        // The callback holds the block itself, because `touchBlockLayer` does not know of it.
        layer->after(seconds, [block] { block->removeFromParent(); });
    }
}

void GameManager::setGameSceneTouchEnabled(bool enabled) {
    if (PlayScene* scene = playScene()) {
        ask(scene->handlers().setTouchBlockEnabled, enabled);
    }
}

void GameManager::showButtons() {
    if (PlayScene* scene = playScene()) {
        ask(scene->handlers().setBarsVisible, true);
        isButtonsHidden = false;
    }
}

void GameManager::hiddenButtons() {
    if (PlayScene* scene = playScene()) {
        ask(scene->handlers().setBarsVisible, false);
        isButtonsHidden = true;
    }
}

void GameManager::hiddenButtons(float seconds) {
    PlayScene* scene = playScene();
    // Bars that are hidden already get no timer, so one started here never ends an earlier hide.
    if (scene && !isButtonsHidden) {
        hiddenButtons();
        scene->after(seconds, [this, scene] {
            ask(scene->handlers().setBarsVisible, true);
            isButtonsHidden = false;
        });
    }
}

void GameManager::setConcentPlace(const std::string& place) {
    engine::store().setString(CONCENT_PLACE, place);
    engine::store().flush();
}

std::string GameManager::getConcentPlace() const {
    return engine::store().getString(CONCENT_PLACE);
}

// The first stage not yet left decides: with only `Stage1Left` done it is 2. With all three left,
// it is 4 once the game is cleared, and -1 before.
int GameManager::getStage() const {
    if (!done(Conditions::Stage1Left)) {
        return 1;
    }
    if (!done(Conditions::Stage2Left)) {
        return 2;
    }
    if (!done(Conditions::Stage3Left)) {
        return 3;
    }
    return done(Conditions::GameCleared) ? 4 : -1;
}
