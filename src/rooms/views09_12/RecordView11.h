#pragma once

#include "scene/CloseUp.h"

class RecordView11 final : public Screen<RecordView11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "RecordView11.csb";
};
