#pragma once

#include "scene/CloseUp.h"

/// The scissors lie behind the glass, and behind a panel that the marquetry picture opens.
class FireplaceBlack2 final : public Screen<FireplaceBlack2, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FireplaceBlack2.csb";

    void loadLayer() override;

private:
    void build() override;
    void knock();
    void smash();
    void openPanel();
};
