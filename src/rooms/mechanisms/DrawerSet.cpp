/*
 * Opens and shuts drawers by scaling their pictures, with open_ as the record of the one that is
 * out. A subclass registers its drawers through addDrawer, and loadLayer then springs open a
 * drawer whose gate has just been unlocked. A tap on a button is offered to takesTap, then goes to
 * the drawer already open, then to a locked gate, and opens the drawer only if none of these
 * applies.
 */
#include "rooms/mechanisms/DrawerSet.h"

using namespace engine;

namespace {
constexpr float SLIDE_TIME = 0.2f;
}

void DrawerSet::addDrawer(Drawer drawer) {
    if (drawer.item != Items::None) {
        if (drawer.bonus) {
            setBonusGameItem(drawer.item, node(spotOf(drawer)));
        } else {
            offers(drawer.item, spotOf(drawer));
        }
        // The drawer starts shut, so its item stays hidden and out of reach until open brings it
        // out.
        touchableIf(spotOf(drawer), false);
        hide(spotOf(drawer));
    }
    drawers_.push_back(std::move(drawer));
    setupButton(drawers_.size() - 1);

    front().setTouchEnabled(true);
    setWidgetEvent(front(), [this] {
        if (!canOpen()) {
            closeAll();
        }
    });
}

void DrawerSet::loadLayer() {
    for (const Drawer& drawer : drawers_) {
        if (drawer.gate && drawer.gate->springs()) {
            // Addresses into drawers_ are kept from here on, also in open_, so no drawer may be
            // added afterwards.
            after(0.9f, [this, &drawer] {
                // Looked at again after the delay, since a tap may have opened a drawer meanwhile.
                if (canOpen()) {
                    open(drawer);
                }
            });
        }
    }
}

void DrawerSet::setupButton(std::size_t index) {
    // Captures the index, not a reference, because a later push_back can move the drawers.
    onTap(drawers_[index].button, [this, index] {
        const Drawer& drawer = drawers_[index];
        if (takesTap(drawer)) {
            return;
        }
        // While a drawer is out, another drawer's button shuts it too, so changing drawers takes
        // two taps.
        if (!canOpen()) {
            drawer.lookInside ? drawer.lookInside() : closeAll();
        } else if (drawer.gate && !drawer.gate->isUnlocked()) {
            showNextLayer(drawer.gate->lock());
        } else {
            open(drawer);
        }
    });
}

// A mirrored drawer stays mirrored.
Action DrawerSet::slide(const Drawer& drawer, std::string_view stop) const {
    const float scale = node<Node>(drawer.picture + '.' + std::string(stop)).scaleY();
    // The marker gives the size and the picture its horizontal sign: a picture at -0.1 with a
    // marker of 0.9 goes to -0.9 across and 0.9 down.
    return act::scaleTo(SLIDE_TIME, std::copysign(scale, node(drawer.picture).scale()), scale);
}

void DrawerSet::open(const Drawer& drawer) {
    onDrawerMoves(true);
    for (const Drawer& each : drawers_) {
        if (each.item != Items::None) {
            // closeAll leaves an item visible while its drawer shrinks, so the other drawers'
            // items are hidden here.
            showIf(spotOf(each), &each == &drawer && !got(each.item));
        }
    }
    playEffect(sound_, volume_);
    play(Block::Input, {{node<Node>(drawer.picture), {slide(drawer, "out"), act::call([this, &drawer] {
                                                          open_ = &drawer;
                                                          if (drawer.item != Items::None) {
                                                              touchableIf(spotOf(drawer), !got(drawer.item));
                                                          }
                                                      })}}});
}

void DrawerSet::closeAll() {
    onDrawerMoves(false);
    open_ = nullptr;
    Timeline closing;
    for (const Drawer& drawer : drawers_) {
        closing.add({node<Node>(drawer.picture), slide(drawer, "shut")});
        if (drawer.item != Items::None && !drawer.spotStaysWhenShut) {
            touchableIf(spotOf(drawer), false);
        }
    }
    play(Block::Input, closing);
    playEffect(Sounds::DOOR_CLOSE_LIGHT);
}
