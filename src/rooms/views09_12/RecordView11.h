#pragma once

#include "scene/CloseUp.h"

/// The record player on its shelf under the mill.
class RecordView11 final : public Screen<RecordView11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "RecordView11.csb";

    void loadLayer() override;

private:
    void build() override;
};
