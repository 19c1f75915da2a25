#pragma once

#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

/// The far shore through the binoculars, panned by the finger at a fixed magnification. The baths' signboards there
/// show the water heater's symbols.
class Binoculars10 final : public Screen<Binoculars10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Binoculars10.csb";

private:
    void build() override;
    /// Moves the layout's "map" into a scroll view under the layout.
    void createScrollView();

    /// A drag pans the map, and a downward one must not close the view.
    SwipeHold swipeHold_;
};
