#pragma once

#include "scene/CloseUp.h"

/// The rabbit by the tea table. Fed the carrot, it is happy and hands over a collectible; tapped hungry, it sulks and
/// the close-up closes.
class RabbitView14 final : public Screen<RabbitView14, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "RabbitView14.csb";

    void loadLayer() override;

private:
    void build() override;
    void feed();
    void angry();
};
