#pragma once

#include "scene/CloseUp.h"

/// The pot of four sections on the middle table, each with what the attache case asks for.
class NabePot7 final : public Screen<NabePot7, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "NabePot7.csb";
};
