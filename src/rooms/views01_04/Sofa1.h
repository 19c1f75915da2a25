#pragma once

#include "scene/CloseUp.h"

/// Four cushions to lift. The guest leans on the one that hides the remote, until the fire outside is lit.
class Sofa1 final : public Screen<Sofa1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Sofa1.csb";

    void loadLayer() override;

private:
    void build() override;
    void lift(int number);
};
