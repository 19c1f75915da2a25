#pragma once

#include "scene/CloseUp.h"

/// The low board on wall 1: five drawers, with the fans above and the record player on top.
class TvBoard1 final : public Screen<TvBoard1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TvBoard1.csb";

    void loadLayer() override;

private:
    void build() override;
};
