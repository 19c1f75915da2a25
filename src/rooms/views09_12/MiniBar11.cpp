#include "rooms/views09_12/MiniBar11.h"

#include "rooms/views09_12/Art11.h"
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
    showIf("tablet", used(Items::Tablet));
    showIf("connect", used(Items::MorningCord));
    showIf("disp", used(Items::Tablet) && used(Items::MorningCord));
    showIf("done", used(Items::Tablet) && used(Items::MorningCord) && done(Conditions::MorningTabletUnlocked));
    showIf("lever", used(Items::MorningLever));
    showIf("disc", used(Items::MorningDisc));
    showIf("sorted", done(Conditions::MorningBooksSorted));
}
