#pragma once

#include "scene/CloseUp.h"

/// The tablet's stand and the wall socket beside it. With the tablet on the stand and its cable in the socket the
/// screen lights, and a tap on the tablet brings up its code screen.
class Tablet11 final : public Screen<Tablet11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Tablet11.csb";

    void loadLayer() override;

private:
    void build() override;
    /// Fades the item's picture in; the screen lights a second later if the other is in place too.
    void place(Items item, std::string_view picture, Items other);
    bool isLit() const { return used(Items::Tablet) && used(Items::MorningCord); }
};
