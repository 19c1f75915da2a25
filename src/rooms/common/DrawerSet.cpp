/*
 * Slides drawers open and shut by scaling their pictures, and lets one open only while no other
 * is. No flag records this: canOpen reads it from the pictures' scale. A tap leads to the gate's
 * lock, to open or to closeAll, depending on that and on the gate. Add the drawers before
 * loadLayer runs, because its delayed calls keep references into drawers_.
 */
#include "rooms/common/DrawerSet.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr float SLIDE_TIME = 0.2f;
}

DrawerSet::DrawerSet(float closeScale, float openScale, const char* sound, float volume)
    : closeScale_(closeScale), openScale_(openScale), sound_(sound), volume_(volume) {}

void DrawerSet::addDrawer(Drawer drawer) {
    if (drawer.item != Items::None) {
        offers(drawer.item, spotOf(drawer));
        // The item stays out of reach until open has finished its slide.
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
            after(0.9f, [this, &drawer] {
                // Asked again after the delay, since the player may have opened another drawer
                // meanwhile.
                if (canOpen()) {
                    open(drawer);
                }
            });
        }
    }
}

void DrawerSet::setupButton(std::size_t index) {
    // The index is captured, not a reference, because adding further drawers can move the elements
    // of the vector.
    onTap(drawers_[index].button, [this, index] {
        const Drawer& drawer = drawers_[index];
        if (!canOpen()) {
            drawer.lookInside ? drawer.lookInside() : closeAll();
        } else if (drawer.gate && !drawer.gate->isUnlocked()) {
            showNextLayer(drawer.gate->lock());
        } else {
            open(drawer);
        }
    });
}

bool DrawerSet::canOpen() const {
    // The exact comparison relies on the slide ending on openScale_ itself. A drawer halfway does
    // not count as open, which is why open and closeAll block input for the length of the slide.
    return std::ranges::none_of(drawers_,
                                [this](const Drawer& drawer) { return node(drawer.picture).scaleY() == openScale_; });
}

// A mirrored drawer stays mirrored.
Action DrawerSet::slide(const Drawer& drawer, float scale) const {
    // Only the horizontal scale takes the sign, so canOpen can compare the vertical one for
    // mirrored drawers as well.
    return act::scaleTo(SLIDE_TIME, std::copysign(scale, node(drawer.picture).scale()), scale);
}

void DrawerSet::open(const Drawer& drawer) {
    onDrawerMoves(true);
    for (const Drawer& each : drawers_) {
        if (each.item != Items::None) {
            // Items of the other drawers are hidden, and so is this one's if it has been taken.
            showIf(spotOf(each), &each == &drawer && !got(each.item));
        }
    }
    playEffect(sound_, volume_);
    blockInput(SLIDE_TIME);
    animate(drawer.picture, {slide(drawer, openScale_), act::call([this, &drawer] {
                                 if (drawer.item != Items::None) {
                                     touchableIf(spotOf(drawer), !got(drawer.item));
                                 }
                             })});
}

void DrawerSet::closeAll() {
    onDrawerMoves(false);
    // Drawers that are already shut slide to the scale they have, so the open one need not be
    // looked for.
    for (const Drawer& drawer : drawers_) {
        animate(drawer.picture, slide(drawer, closeScale_));
        if (drawer.item != Items::None) {
            touchableIf(spotOf(drawer), false);
        }
    }
    blockInput(SLIDE_TIME);
    playEffect(Sounds::DOOR_CLOSE_LIGHT);
}
