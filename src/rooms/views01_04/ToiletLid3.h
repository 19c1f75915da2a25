#pragma once

#include "scene/CloseUp.h"

/// The legend that turns the prints on the paper into the marks of the suitcase's lock.
class ToiletLid3 final : public Screen<ToiletLid3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletLid3.csb";
};
