/*
 * Opens on a tap, or leads to the gate's lock while that is still locked.
 */
#include "rooms/common/Container.h"

Container::Container(Items item, std::optional<Gate> gate, const char* sound, float volume)
    : item_(item), gate_(std::move(gate)), sound_(sound), volume_(volume) {}

void Container::build() {
    offers(item_, "item");
    hide("item");
    onTap("touch", [this] {
        if (gate_ && !gate_->isUnlocked()) {
            showNextLayer(gate_->lock());
        } else if (!node("open").isVisible()) {
            open();
        }
    });
}

void Container::loadLayer() {
    // A gate that springs opens the thing without a tap, one second after the layer loads.
    if (gate_ && gate_->springs()) {
        after(1, [this] { open(); });
    }
}

void Container::open() {
    hide("touch");
    reveal("open");
    // An item that has been taken leaves the opened thing empty.
    showIf("item", !got(item_));
    if (sound_ != nullptr) {
        playEffect(sound_, volume_);
    }
}
