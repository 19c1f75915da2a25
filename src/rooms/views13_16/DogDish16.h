#pragma once

#include "scene/CloseUp.h"

/// The empty dog dish by the bath. A bone in it brings the pug over from the dining room.
class DogDish16 final : public Screen<DogDish16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DogDish16.csb";

    void loadLayer() override;

private:
    void build() override;
};
