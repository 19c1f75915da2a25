#include "rooms/views05_08/Juice5.h"

// Set once: a look that stays open while the chopsticks are used elsewhere keeps its picture.
void Juice5::build() {
    showIf("man", used(Items::Chopsticks));
}
