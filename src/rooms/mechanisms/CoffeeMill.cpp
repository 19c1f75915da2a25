/*
 * Takes the handle, an optional filling and plain taps all on "touch", and opens the crank when
 * nothing is lacking. What has been used is the only state, so each part must be consumed before
 * putIn() checks whether the mill is ready.
 */
#include "rooms/mechanisms/CoffeeMill.h"

#include "core/Sounds.h"
#include "scene/Timeline.h"

using namespace engine;

void CoffeeMill::build() {
    accepts(handle_, "touch", [this] { fitHandle(); });
    if (filling_) {
        accepts(*filling_, "touch", [this] { fill(); });
    }
    onTap("touch", [this] {
        if (isReady()) {
            openCrank_();
        }
    });
}

void CoffeeMill::loadLayer() {
    opaqueIf("lever", used(handle_));
    if (filling_) {
        // Without a ground item there is nothing to take, so the powder stays in view once it is
        // in.
        opaqueIf("powder", used(*filling_) && (ground_ == Items::None || !got(ground_)));
    }
}

bool CoffeeMill::isReady() const {
    return used(handle_) && (!filling_ || used(*filling_));
}

void CoffeeMill::fitHandle() {
    consume(handle_);
    playEffect(Sounds::ART_TAP);
    putIn("lever");
}

void CoffeeMill::fill() {
    consume(*filling_);
    putIn("powder");
}

void CoffeeMill::putIn(std::string_view picture) {
    // The check comes half a second after the 1 s fade. A handle fitted before the filling opens
    // nothing here; the later call from fill() does.
    play(Block::CutScene, {{node<Node>(picture), act::fadeIn(1)}, {1.5f, [this] {
                                                                       if (isReady()) {
                                                                           openCrank_();
                                                                       }
                                                                   }}});
}
