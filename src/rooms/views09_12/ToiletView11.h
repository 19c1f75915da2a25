#pragma once

#include "scene/CloseUp.h"

/// The toilet, whose lid is raised and lowered only from its panel of buttons.
class ToiletView11 final : public Screen<ToiletView11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletView11.csb";

    /// Whether the lid is up. Not saved: a restart finds it down again.
    static inline bool& open = kept("open", Lifetime::Game, false);

    void loadLayer() override;
    /// The lid moves, seen from here while a button's cut-in lasts, and then the cut-in leaves.
    void action();

private:
    void build() override;
};
