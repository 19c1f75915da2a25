#pragma once

#include "scene/CloseUp.h"

/// The record player on the TV board, seen from the front.
class RecordView13 final : public Screen<RecordView13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "RecordView13.csb";

    void loadLayer() override { showIf("disc", used(Items::EveningDisc)); }

private:
    void build() override;
};
