#pragma once

#include "scene/CloseUp.h"

/// The back of the sofa by the black fireplace, torn open. Three passes of needle and yarn mend it.
class SofaBack10 final : public Screen<SofaBack10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "SofaBack10.csb";

    /// How often the needle has been used, until a new game. Not saved: the needle is used up only at the third.
    static inline int& count = kept("count", Lifetime::Game, 0);

    void loadLayer() override;

private:
    void build() override;
    void sew();
};
