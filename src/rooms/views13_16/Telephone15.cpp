#include "rooms/views13_16/Telephone15.h"

#include "rooms/views13_16/ToiletButtonView15.h"

// The panel ends the cut-scene once it has shown the call's effect.
void Telephone15::afterCall() {
    push<ToiletButtonView15>();
}
