#pragma once

#include "scene/CloseUp.h"

/// The bed between its two bedside tables. Once the diner has left his table he sleeps here, and his shoes stand by
/// the bed with the bath bomb in one of them.
class Bed15 final : public Screen<Bed15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Bed15.csb";

    void loadLayer() override;

private:
    void build() override;
};
