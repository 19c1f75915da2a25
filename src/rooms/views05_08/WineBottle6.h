#pragma once

#include "scene/CloseUp.h"

/// The corked wine bottle. It shares the corkscrew with the sake of view 5: the second of the two uses it up.
class WineBottle6 final : public Screen<WineBottle6, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WineBottle6.csb";

    void loadLayer() override {
        showIf("touch", !done(Conditions::WineOpened));
        opaqueIf("cork", !done(Conditions::WineOpened));
    }

private:
    void build() override;
    void uncork();
};
