#pragma once

#include "scene/CloseUp.h"

/// One end of the amenity box's panel, with its screws "1" and "2". They come out in that order.
class AmenityBoxSide : public CloseUp {
public:
    void loadLayer() override;
    void fitStrips() override { adjusumentBarSize("AmenityBoxLeft4"); }

protected:
    /// `firstFlag` is the index of screw "1" among the box's four.
    explicit AmenityBoxSide(std::size_t firstFlag) : firstFlag_(firstFlag) {}

private:
    void build() override;
    bool& isIn(int screw) const;
    void setupScrew(int screw);
    void turnOut(int screw);
    void close();

    std::size_t firstFlag_;
};
