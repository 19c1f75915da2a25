/*
 * Answers a tap with the pug's sound and changes nothing else.
 */
#include "rooms/views05_08/Pug6.h"

void Pug6::build() {
    onTapResting("touch", 1, [] { playEffect(Sounds::PUG); });
}
