#pragma once

#include "rooms/mechanisms/CushionSofa.h"

/// Four cushions to lift. The guest leans on the one that hides the remote, until the fire outside is lit.
class Sofa1 final : public Screen<Sofa1, CushionSofa> {
public:
    static constexpr auto LAYER_NAME = "Sofa1.csb";

    Sofa1() : Screen(4, REMOTE_CUSHION, Items::Remote, "remocon") {}
    void loadLayer() override;

private:
    static constexpr int REMOTE_CUSHION = 1;

    void build() override;
    bool canLift(int number) const override { return number != REMOTE_CUSHION || used(Items::Match); }
};
