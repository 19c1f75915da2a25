/*
 * Two ways lead on from the counter; loadLayer hides the keeper's once the shaker's top is used.
 */
#include "rooms/views17_20/Counter18.h"

#include "rooms/views17_20/BarStaff18.h"
#include "rooms/views17_20/MemoView18.h"

void Counter18::build() {
    opens<BarStaff18>("bar");
    opens<MemoView18>("memo");
}
