#pragma once

#include "rooms/mechanisms/PaperSheets.h"

/// The stand of spare rolls: three sheets hang over the book stand.
class ToiletPaper15 final : public Screen<ToiletPaper15, PaperSheets> {
public:
    static constexpr auto LAYER_NAME = "ToiletPaper15.csb";

    ToiletPaper15() : Screen(Items::BookStand) {}
};
