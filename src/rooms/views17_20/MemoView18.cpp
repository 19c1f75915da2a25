/*
 * One touch spot leads on to the memo itself.
 */
#include "rooms/views17_20/MemoView18.h"

#include "rooms/views17_20/Memo18.h"

void MemoView18::build() {
    opens<Memo18>("touch");
}
