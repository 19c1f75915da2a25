#pragma once

#include "scene/LayoutLayer.h"

#include <array>

/// Four walls that the player turns between. Their nodes go by paths such as "left/bed".
class RoomLayer : public LayoutLayer {
public:
    Role role() const override { return Role::Room; }
    void fitStrips() override { loadImages(); }

protected:
    /// The numbers of the views that the front, right, back and left walls show.
    explicit RoomLayer(std::array<int, 4> viewNumbers);
    void init() override;

private:
    void loadImages();

    std::array<int, 4> viewNumbers_;
};
