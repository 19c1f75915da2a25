/*
 * Offers one bowl shard as the item to pick up.
 */
#include "rooms/views05_08/TableCenter8.h"

void TableCenter8::build() {
    offers(Items::BowlShard2, "item");
}
