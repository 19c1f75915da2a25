#include "rooms/views17_20/Counter20.h"

#include "rooms/views17_20/Bag20.h"
#include "rooms/views17_20/Shokunin20.h"

void Counter20::build() {
    // Once the woman sits there, the craftsman has nothing more to do with the player.
    onTap("touch", [this] { node("woman").isVisible() ? push<Bag20>() : push<Shokunin20>(); });
}

void Counter20::loadLayer() {
    showIf("woman", used(Items::EveningRice));
}
