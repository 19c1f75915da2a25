#pragma once

#include "scene/CloseUp.h"

/// The morning's TV board: five bays, the cat pictures above, the television, the record player and the pot.
class TvBoard9 final : public Screen<TvBoard9, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TvBoard9.csb";

    void loadLayer() override;

private:
    void build() override;
};
