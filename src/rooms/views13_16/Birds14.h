#pragma once

#include "scene/CloseUp.h"

#include <map>

/// Five birds on the balcony rail, perched as the DVD player's buttons, fly off in the order of its answer, at every
/// opening.
class Birds14 final : public Screen<Birds14, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Birds14.csb";

    ~Birds14() override;

    void action();

private:
    void build() override;
    void perch(int bird);
    void fly(int bird);

    std::map<int, engine::Vec2> perches_;
};
