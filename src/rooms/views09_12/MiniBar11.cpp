/*
 * Links seven parts of the mini-bar picture to their own close-ups and, at each load, shows or
 * hides the pieces that barSet() lists.
 */
#include "rooms/views09_12/MiniBar11.h"

#include "rooms/views09_12/Art11.h"
#include "rooms/views09_12/BarSet.h"
#include "rooms/views09_12/Bookshelf11.h"
#include "rooms/views09_12/CoffieMill11.h"
#include "rooms/views09_12/MiniBarLeft11.h"
#include "rooms/views09_12/MiniBarRight11.h"
#include "rooms/views09_12/RecordView11.h"
#include "rooms/views09_12/Tablet11.h"

void MiniBar11::build() {
    opens<MiniBarRight11>("right");
    opens<MiniBarLeft11>("left");
    opens<Tablet11>("stand");
    opens<RecordView11>("recoder");
    opens<CoffieMill11>("coffie");
    opens<Art11>("art");
    opens<Bookshelf11>("book");
}

void MiniBar11::loadLayer() {
    // Table11 applies the same list, so a piece added to barSet() needs a picture of that name in
    // both layouts.
    for (const auto& [name, shown] : barSet()) {
        showIf(name, shown);
    }
}
