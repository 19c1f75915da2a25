#pragma once

#include "scene/CloseUp.h"

/// The pug before the right table again, in the evening, until his bone is found.
class Pug18 final : public Screen<Pug18, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Pug18.csb";

private:
    void build() override;
};
