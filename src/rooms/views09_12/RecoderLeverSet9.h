#pragma once

#include "scene/CloseUp.h"

/// The recorder's empty socket. The fitted lever takes its place behind the curtain.
class RecoderLeverSet9 final : public Screen<RecoderLeverSet9, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "RecoderLeverSet9.csb";

private:
    void build() override;
    void fit();
};
