#pragma once

#include "scene/CloseUp.h"

/// Four cups upside down on the table; a letter lies under each.
class TeaCup10 final : public Screen<TeaCup10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TeaCup10.csb";

private:
    void build() override;
};
