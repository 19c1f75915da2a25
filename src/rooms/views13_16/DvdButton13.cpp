/*
 * Adds a click and a short flash to the sequence lock's press handling.
 */
#include "rooms/views13_16/DvdButton13.h"

using namespace engine;

void DvdButton13::onPressed(int number) {
    SequenceLock::onPressed(number);
    playEffect(Sounds::SWITCH2);
    animate(numbered("image_", number), {act::fadeIn(0.05f), act::fadeOut(0.3f)});
}
