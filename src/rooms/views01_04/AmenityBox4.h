#pragma once

#include "scene/CloseUp.h"

#include <array>

/// A lacquer box, in which the closet key lies under a panel with four screws.
class AmenityBox4 final : public Screen<AmenityBox4, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "AmenityBox4.csb";

    /// Which screws are still in, until a new game. They are not saved: only the last one uses the screwdriver up.
    static inline std::array<bool, 4>& currentScrewFlgs =
        kept("currentScrewFlgs", Lifetime::Game, std::array{true, true, true, true});

    void loadLayer() override;

private:
    void build() override;
    void showInside() const;
};
