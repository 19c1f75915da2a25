#pragma once

#include "scene/CloseUp.h"

class TabletDisplay11 final : public Screen<TabletDisplay11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TabletDisplay11.csb";
};
