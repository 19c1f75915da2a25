#pragma once

#include "rooms/mechanisms/CorkedBottle.h"

/// The wine on the right-hand table of wall 20, which the guest room's corkscrew opens.
class WineBottle20 final : public Screen<WineBottle20, CorkedBottle> {
public:
    static constexpr auto LAYER_NAME = "WineBottle20.csb";

    WineBottle20() : Screen(Items::EveningCorkscrew, Sounds::GLASS_PURING) {}
    void loadLayer() override {
        CorkedBottle::loadLayer();
        showIf("woman", used(Items::EveningRice));
    }

private:
    bool isOpen() const override { return used(Items::EveningCorkscrew); }
    void recordOpening() override { consume(Items::EveningCorkscrew); }
};
