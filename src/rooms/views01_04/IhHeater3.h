#pragma once

#include "scene/CloseUp.h"

/// The kettle boils once it has both water and a cord, in either order.
class IhHeater3 final : public Screen<IhHeater3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "IhHeater3.csb";

    void loadLayer() override;

private:
    void build() override;
    bool isLidOpen() const;
    void openLid();
    void pour();
    void plugIn();
    /// The kettle's steps once it has both, from `at`.
    void boil(Timeline& timeline, float at);
};
