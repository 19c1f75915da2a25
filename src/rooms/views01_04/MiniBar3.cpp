/*
 * Links the mini bar to its close-ups and redraws, on each load, what the items used there have
 * changed.
 */
#include "rooms/views01_04/MiniBar3.h"

#include "rooms/views01_04/Art3.h"
#include "rooms/views01_04/Bookshelf3.h"
#include "rooms/views01_04/CoffieMill3.h"
#include "rooms/views01_04/CupBoardLeft3.h"
#include "rooms/views01_04/CupBoardRight3.h"
#include "rooms/views01_04/IhHeater3.h"

using namespace engine;

void MiniBar3::build() {
    opens<CupBoardLeft3>("left");
    opens<CupBoardRight3>("right");
    opens<CoffieMill3>("coffie");
    opens<IhHeater3>("ih");
    opens<Art3>("art");
    opens<Bookshelf3>("shelf");
}

void MiniBar3::loadLayer() {
    opaqueIf("connect", used(Items::Cord));
    opaqueIf("kettle", !got(Items::Kettle));
    showIf("dirt", !used(Items::Sponge));
    // Shown only between the use of the spray and that of the sponge, while the dirt stays until
    // the sponge.
    showIf("awa", used(Items::Spray) && !used(Items::Sponge));
    showIf("lever", used(Items::Lever));
    Bookshelf3::standBooksIn(node<Node>("books"));
}
