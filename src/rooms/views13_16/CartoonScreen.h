#pragma once

#include "scene/CloseUp.h"

/// A close-up with the television in view: once the DVD is in, its screen shows the cartoon as the television does,
/// "tv1" to "tv3" for the buttons and "black" between rounds.
class CartoonScreen : public CloseUp {
public:
    void loadLayer() override;
};
