#pragma once

#include "scene/CloseUp.h"

/// The record player on the TV board.
class RecordView1 final : public Screen<RecordView1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "RecordView1.csb";

    void loadLayer() override;

private:
    void build() override;
};
