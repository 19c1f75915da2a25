#pragma once

#include "scene/CloseUp.h"

/// Four glasses on the counter and the beer for them; opened, it pours each as high as the suitcase wants.
class BeerGlass6 final : public Screen<BeerGlass6, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BeerGlass6.csb";

    void loadLayer() override {
        showIf("open", used(Items::DiningBottleOpener));
        showIf("touch", !used(Items::DiningBottleOpener));
    }

private:
    void build() override;
};
