#include "rooms/views05_08/Pug6.h"

void Pug6::build() {
    onTap("touch", [this] { bark(); });
}

// One bark a second at most, however fast it is tapped.
void Pug6::bark() {
    playEffect(Sounds::PUG);
    hide("touch");
    after(1, [this] { reveal("touch"); });
}
