/*
 * Lifts the lid at the first tap and shows water or particles by item type; the lid's height
 * itself records that it is open.
 */
#include "items/Kettle.h"

#include "core/Sounds.h"

void Kettle::build() {
    addOverlay(LAYER_NAME);
}

void Kettle::tap() {
    constexpr float liftedY = 450;
    engine::Node& lid = part("lid");
    if (lid.y() == liftedY) {
        return;
    }
    lid.setY(liftedY);
    part("water").setVisible(itemType != Items::EmptyKettle);
    part("particle").setVisible(itemType == Items::Kettle || itemType == Items::BoiledKettle);
    playEffect(Sounds::DOOR_CLOSE_LIGHT);
}
