/*
 * Starts the sorting game when the crate is touched.
 */
#include "rooms/views05_08/BeerCase8.h"

#include "minigames/SortingGame.h"

void BeerCase8::build() {
    opens<SortingGame>("touch");
}
