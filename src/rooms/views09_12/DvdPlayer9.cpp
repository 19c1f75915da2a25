/*
 * One touch area serves two steps, told apart by isTrayOut: a tap slides the tray out, then the
 * disc is accepted.
 */
#include "rooms/views09_12/DvdPlayer9.h"

#include "rooms/views09_12/Tv9.h"
#include "rooms/views09_12/TvBoard9_3.h"

void DvdPlayer9::build() {
    accepts(
        Items::Dvd, "touch", [this] { insert<TvBoard9_3, Tv9>(); }, [this] { return isTrayOut(); });
    onTap("touch", [this] {
        if (!isTrayOut()) {
            slideTrayOut();
        }
    });
}
