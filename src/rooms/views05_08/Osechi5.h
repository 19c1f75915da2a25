#pragma once

#include "scene/CloseUp.h"

/// The tiered food box on the centre table: a lock on the lid, the sliding tiles under it, and the rice scoop in the
/// inner box. A new visit finds it shut again, and opens it with a tap for each lid.
class Osechi5 final : public Screen<Osechi5, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Osechi5.csb";

    void loadLayer() override;

private:
    void build() override;
    void open();
    void open2();

    bool shown_ = false;
};
