#include "rooms/views13_16/Door15.h"

#include "core/SceneManager.h"
#include "rooms/views13_16/DoorKnob15.h"
#include "scene/GameScene.h"

using namespace engine;

namespace {

constexpr float WALK_FADE = 0.5f;
constexpr float ROOM_AFTER_POP = 0.1f;

} // namespace

void Door15::build() {
    onTap("touch", [this] { tapDoor(); });
}

// The card reader leaves with the key used, and the door notices it here.
void Door15::loadLayer() {
    if (used(Items::EveningCardKey) && !done(Conditions::EveningDoorUnlocked)) {
        complete(Conditions::EveningDoorUnlocked);
        // Also after a stop, when no card reader above holds the input: a tap on a half-open door would open it.
        play(Block::Input, {{2, Sounds::DOOR_OPEN_OLD}, {2, node<Node>("open"), act::fadeIn(2)}});
    }
}

void Door15::tapDoor() {
    Node& open = node<Node>("open");
    if (done(Conditions::EveningDoorUnlocked) && open.opacity() == 0) {
        playEffect(Sounds::DOOR_OPEN);
        open.setOpacity(255);
    } else if (open.opacity() == 255) {
        walkThrough();
    } else {
        push<DoorKnob15>();
    }
}

// The door and the corridor close, and the chapter's second room, the dining room, opens in place of the guest room.
void Door15::walkThrough() {
    playEffect(Sounds::WALK);
    SceneManager::getInstance()->fade(
        [] {
            GameScene* scene = GameScene::current();
            scene->removeObjectLayer(2);
            scene->after(ROOM_AFTER_POP,
                         [] { GameScene::current()->changeRoom(GameScene::current()->chapterRoom(1)); });
        },
        WALK_FADE);
}
