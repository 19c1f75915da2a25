#pragma once

#include "rooms/mechanisms/Container.h"

/// The phone is under the lid, which stays open once it is unlocked.
class AirCleaner2 final : public Screen<AirCleaner2, Container> {
public:
    static constexpr auto LAYER_NAME = "AirCleaner2.csb";

    AirCleaner2();
    void loadLayer() override;
};
