#pragma once

#include "scene/CloseUp.h"

/// A block of ice on the cutting board with a shell frozen in it: five blows of the pick in one visit free it.
class CuttingBoard6 final : public Screen<CuttingBoard6, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "CuttingBoard6.csb";
    static constexpr int PIECES = 5;

    void loadLayer() override;

private:
    void build() override;
    void hit();
    void freeShell();

    /// Not kept: the ice is whole again at the next visit.
    int hits_ = 0;
};
