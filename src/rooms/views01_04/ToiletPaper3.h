#pragma once

#include "scene/CloseUp.h"

/// The spray stands behind three lengths of paper, which hang there again at every visit.
class ToiletPaper3 final : public Screen<ToiletPaper3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletPaper3.csb";

private:
    void build() override;
    void pull();

    int pulled_ = 0;
};
