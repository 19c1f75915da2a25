#pragma once

#include "scene/CloseUp.h"

/// The heater on the mini-bar. The filled kettle boils on it at once; the empty one can only be stood there and taken
/// back.
class IhHeater15 final : public Screen<IhHeater15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "IhHeater15.csb";

    /// Whether a kettle stands on the heater, empty or boiling.
    static bool showsKettle();
    /// The empty kettle that stands here stays held, out of the bar's view.
    static bool holdsOnHeater(Items item);
    void loadLayer() override;

private:
    void build() override;
    void putOn(Items kettle);
    void takeOff();
};
