#pragma once

#include "scene/CloseUp.h"

/// The craftsman behind the counter, by his empty pot; given rice, he serves sushi.
class Shokunin20 final : public Screen<Shokunin20, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Shokunin20.csb";

    void loadLayer() override;

private:
    void build() override;
};
