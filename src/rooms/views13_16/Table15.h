#pragma once

#include "scene/CloseUp.h"

/// The small table of wall 15, where a collectible lies once the air conditioner has been switched on.
class Table15 final : public Screen<Table15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Table15.csb";

private:
    void build() override {
        setBonusGameItem(Items::Bonus2, node("obj"));
        showIf("obj", used(Items::EveningRemote) && !got(Items::Bonus2));
    }
};
