/*
 * Fades a veil over the screen with a spinner on it and keeps input blocked until it is stopped.
 * The spinner's visibility serves as the running flag: a second start or stop returns early, so
 * each block that is taken is released once.
 */
#include "scene/IndicatorLayer.h"

#include "core/GameManager.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "host/NativeLauncher.h"
#include "scene/Dialog.h"
#include "scene/Timeline.h"

using namespace engine;

namespace {
constexpr float FADE_SECONDS = 0.5f;
}

IndicatorLayer::IndicatorLayer() : spinner_(addChild(make<ParticleSystem>("indicator.plist"), 200)) {
    // The layer itself lets touches through; what holds them back is the Block::Input taken in
    // startAnimation().
    setSwallowTouches(false);
    setSize({640, 1385});
    spinner_.setPosition(director().designSize().center());
    spinner_.setScale(0.5f);
    spinner_.setVisible(false);
    if (NativeLauncher::isTablet()) {
        setY(NativeLauncher::getFrameOutHeight());
    }
}

Ref<IndicatorLayer> IndicatorLayer::create() {
    return make<IndicatorLayer>();
}

void IndicatorLayer::startAnimation() {
    if (spinner_.isVisible()) {
        return;
    }
    spinner_.setVisible(true);
    // The fade-out of a stop just before may still be running and would pull against the new fade.
    stopAllActions();
    // Until the spinner stops.
    Timeline{{*this, act::fadeTo(FADE_SECONDS, Dialog::VEIL_OPACITY)}, Timeline::Step::handDown()}.play(*this,
                                                                                                        Block::Input);
}

void IndicatorLayer::stopAnimation() {
    if (!spinner_.isVisible()) {
        return;
    }
    spinner_.setVisible(false);
    stopAllActions();
    run(act::fadeOut(FADE_SECONDS));
    verbs::release(Block::Input);
}
