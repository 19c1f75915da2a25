/*
 * A tap plays the pug's sound and changes no progress.
 */
#include "rooms/views17_20/Pug18.h"

void Pug18::build() {
    onTapResting("touch", 1, [] { playEffect(Sounds::PUG); });
}
