/*
 * Takes first the wiper and then the binoculars on the same touch area, while particles burst
 * every three seconds. wipe clears the dirt in a cut-scene, and loadLayer keeps it cleared
 * afterwards.
 */
#include "rooms/views01_04/Window1.h"

#include "rooms/views01_04/Binoculars1.h"

using namespace engine;

void Window1::build() {
    accepts(Items::Wiper, "touch", [this] { wipe(); });
    // The binoculars work only after the wiper is used; the dirt blocks the view until then.
    accepts(
        Items::Binoculars, "touch", [this] { zoomInto<Binoculars1>(); }, [] { return used(Items::Wiper); });
    run(act::forever({act::call([this] { burst("particle"); }), act::delay(3)}));
}

void Window1::loadLayer() {
    opaqueIf("dirt", !used(Items::Wiper));
}

void Window1::wipe() {
    consume(Items::Wiper);
    // One stroke up and down takes 2 s, so three of them fill the 6 s of the sideways move. A
    // change to one needs the other to follow.
    const Action upAndDown = {act::easeInOut(act::moveBy(1, {0, 600})), act::easeInOut(act::moveBy(1, {0, -600}))};
    const Action sweep = act::together({act::moveBy(6, {310, 0}), act::repeat(upAndDown, 3)});
    // The sweep runs from second 2 to 8 and the dirt fades from 6 to 9. The wiper is gone at 10,
    // within the 11 s held.
    play(Block::CutScene,
         {{node<Node>("action"), {act::fadeIn(1), act::delay(1), sweep, act::delay(1), act::fadeOut(1)}},
          {node<Node>("dirt"), {act::delay(6), act::fadeOut(3)}},
          // The game's rule: the window takes 11 s.
          Step::hold(0, 11)});
}
