#pragma once

#include "scene/CloseUp.h"

/// The set meal on the left table: the bowl to mend and fill, and the place for the chopsticks.
class Washoku7 final : public Screen<Washoku7, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Washoku7.csb";

    void loadLayer() override;

private:
    void build() override;
    void lay();
    void mend();
    void takeRice();
};
