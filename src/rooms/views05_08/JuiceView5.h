#pragma once

#include "scene/CloseUp.h"

/// The guest at the left table with his juice. Drunk through the straw, the glass can be looked into.
class JuiceView5 final : public Screen<JuiceView5, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "JuiceView5.csb";

    void loadLayer() override;

private:
    void build() override;
    void drink();
};
