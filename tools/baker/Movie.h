#pragma once

#include "baker/Drawing.h"
#include "baker/Support.h"

namespace baker {

// Numbers that change over time, written as "0: 0 0; 2~ 40 10": a time, ":" for a steady arrival or "~" for an eased
// one, and the values. They hold before the first key and after the last.
class Keys {
public:
    // An element without the attribute keeps `resting`. One number stands for as many as `resting` has.
    Keys(Element element, const char* attribute, const std::vector<double>& resting);

    std::vector<double> at(double time) const;

private:
    struct Key {
        double time = 0;
        bool eased = false;
        std::vector<double> values;
    };

    std::vector<Key> keys_;
};

// A drawing whose groups move. Each is drawn once, and only placed anew for every frame.
class Movie {
public:
    explicit Movie(Drawing drawing);

    Bitmap frameAt(double time) const;
    // As H.264, with the sound of that file.
    void encode(const fs::path& sound, const fs::path& output) const;

private:
    // Either a picture or a group of layers.
    struct Layer {
        Layer(Drawing& drawing, Element group);
        explicit Layer(Cutout cutout);

        void paint(cairo_t* pen, double time, double alpha) const;

        Keys move, zoom, turn, fade;
        std::vector<double> pivot, during, period, lead;
        Cutout picture;
        std::vector<Layer> layers;
    };

    Box screen_;
    double seconds_;
    Layer root_;
};

} // namespace baker
