#pragma once

#include "scene/CloseUp.h"

/// The diner at the counter with his meal before him, and no chopsticks to eat it with.
class Shoku18 final : public Screen<Shoku18, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Shoku18.csb";

    void loadLayer() override;

private:
    void build() override;
    void eat();
};
