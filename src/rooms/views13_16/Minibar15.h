#pragma once

#include "scene/CloseUp.h"

/// The mini-bar corner in the evening: its two doors, the mill and the heater on top, the painting and the books above.
class Minibar15 final : public Screen<Minibar15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Minibar15.csb";

    void loadLayer() override;

private:
    void build() override;
};
