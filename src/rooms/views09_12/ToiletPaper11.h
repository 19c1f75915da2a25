#pragma once

#include "scene/CloseUp.h"

/// The stand of spare rolls: three sheets hang over the hammer, and hang there again at every visit.
class ToiletPaper11 final : public Screen<ToiletPaper11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletPaper11.csb";

private:
    void build() override;
    void pull();

    int pulled_ = 0;
};
