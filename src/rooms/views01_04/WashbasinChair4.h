#pragma once

#include "scene/CloseUp.h"

/// Two stools hide the order in which the mirror's digits are read.
class WashbasinChair4 final : public Screen<WashbasinChair4, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WashbasinChair4.csb";

    void loadLayer() override;

private:
    void build() override;
    void movesAside(const char* stool, const char* moved);
};
