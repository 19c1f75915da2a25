#pragma once

#include "scene/CloseUp.h"

/// The hot-spring bath. The diver trades the extinguisher for the gas canister and dives away; the bath bomb, once he
/// has gone, sinks and frees a collectible.
class Onsen16 final : public Screen<Onsen16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Onsen16.csb";

    void loadLayer() override;
    /// Waits for the extinguisher's window to close before the diver goes.
    void update(float seconds) override;

private:
    void build() override;
    void trade();
    void dropBathBomb();
};
