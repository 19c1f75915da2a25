#pragma once

#include "scene/CloseUp.h"

/// The washbasin's counter: the basin with its faucet, the notebook computer, and two chairs tucked under it.
class Washbasin12 final : public Screen<Washbasin12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Washbasin12.csb";

    void loadLayer() override;

private:
    void build() override;
    void pullOut(const std::string& chair);
};
