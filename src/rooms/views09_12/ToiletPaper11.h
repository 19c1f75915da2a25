#pragma once

#include "rooms/mechanisms/PaperSheets.h"

/// The stand of spare rolls: three sheets hang over the hammer.
class ToiletPaper11 final : public Screen<ToiletPaper11, PaperSheets> {
public:
    static constexpr auto LAYER_NAME = "ToiletPaper11.csb";

    ToiletPaper11() : Screen(Items::MorningHammer) {}
};
