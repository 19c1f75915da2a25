#pragma once

#include "scene/CloseUp.h"

class RecordView13 final : public Screen<RecordView13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "RecordView13.csb";
};
