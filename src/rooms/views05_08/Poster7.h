#pragma once

#include "scene/CloseUp.h"

/// The sign that welcomes dogs. Crossed out in lipstick, it sends the pug's owner away.
class Poster7 final : public Screen<Poster7, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Poster7.csb";

    void loadLayer() override;

private:
    void build() override;
    void draw();
};
