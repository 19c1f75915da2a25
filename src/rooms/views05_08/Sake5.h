#pragma once

#include "scene/CloseUp.h"

/// The neck of the sake bottle, for the corkscrew. The corkscrew serves the wine bottle too, so the second bottle
/// opened keeps it.
class Sake5 final : public Screen<Sake5, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Sake5.csb";

    void loadLayer() override;

private:
    void build() override;
    void uncork();
};
