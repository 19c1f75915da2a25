#include "rooms/views01_04/ClosetKey3.h"

void ClosetKey3::turnKey() {
    cutScene(5);
    playEffect(Sounds::GREATE);
    animate("action", engine::act::fadeIn(1));
    after(2, [this] {
        close();
        playEffect(Sounds::DOOR_OPEN_LIGHT);
    });
}
