#pragma once

#include "scene/CloseUp.h"

/// The tea light under the hot pot, which the match lights.
class NabeCandle7 final : public Screen<NabeCandle7, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "NabeCandle7.csb";

    void loadLayer() override;

private:
    void build() override;
    void light();
};
