#include "rooms/views09_12/DoorKey11.h"

#include "core/Animator.h"
#include "core/SceneManager.h"
#include "rooms/mechanisms/StageExit.h"
#include "scene/GameScene.h"

using namespace engine;

namespace {

constexpr float ZOOM = 1.2f;
/// The ending comes 12.5 s after the key is used: the dark falls over 4 s and holds 1.5 s.
constexpr float DARK_UNTIL_ENDING = 5.5f;
constexpr float MOVIE_SECONDS = 18;
/// The clear scene fades in over the movie's last second.
constexpr float CLEAR_AFTER_MOVIE = 17;
constexpr float CLEAR_FADE = 2;

void toClearScene(Color color) {
    verbs::release(Block::Input);
    SceneManager::getInstance()->sceneWithFade(SceneType::Clear, CLEAR_FADE, color);
}

// The input block of the door holds until here: a swipe in the dark would otherwise close the lock and its ending.
void ending() {
    Animator* animator = Animator::getInstance();
    if (!animator->canShow(Animator::ENDING_MOVIE)) {
        toClearScene(WHITE);
        return;
    }
    animator->showMovie(Animator::ENDING_MOVIE, MOVIE_SECONDS);
    GameScene::current()->after(CLEAR_AFTER_MOVIE, [] { toClearScene(BLACK); });
}

} // namespace

void DoorKey11::build() {
    accepts(Items::CardKey, "touch", [this] { unlock(); });
}

void DoorKey11::unlock() {
    consume(Items::CardKey);
    complete(Conditions::GameCleared);
    const Action knob{act::delay(3.5f), act::fadeIn(0.5f), act::delay(0.5f), act::fadeOut(0.5f)};
    play(Block::CutScene,
         {{node<Node>("action"), {act::fadeIn(1), act::delay(1), act::easeInOut(act::moveBy(1, {0, -150}))}},
          {3, Sounds::DOOR_OPEN_LIGHT},
          {node<Node>("knob"), knob},
          {6,
           [this] {
               reveal("open");
               playEffect(Sounds::DOOR_OPEN);
           }},
          {7, [this] { escape(); }}},
         Timeline::OPEN);
}

void DoorKey11::escape() {
    leaveStage(Conditions::Stage3Left, front(), ZOOM, ending, DARK_UNTIL_ENDING);
}
