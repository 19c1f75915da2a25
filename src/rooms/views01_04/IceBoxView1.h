#pragma once

#include "scene/CloseUp.h"

/// The bucket, whose ice has to come out before one can look in.
class IceBoxView1 final : public Screen<IceBoxView1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "IceBoxView1.csb";

    void loadLayer() override;

private:
    void build() override;
    void takeIceOut();
};
