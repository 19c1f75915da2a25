#pragma once

#include "rooms/mechanisms/CorkedBottle.h"

/// The corked wine bottle. It shares the corkscrew with the sake of view 5: the second of the two uses it up.
class WineBottle6 final : public Screen<WineBottle6, CorkedBottle> {
public:
    static constexpr auto LAYER_NAME = "WineBottle6.csb";

    WineBottle6() : Screen(Items::Corkscrew) {}

private:
    bool isOpen() const override { return done(Conditions::WineOpened); }
    void recordOpening() override;
};
