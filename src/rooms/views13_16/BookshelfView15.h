#pragma once

#include "scene/CloseUp.h"

/// The shelf over the mini-bar, its books fallen over until the book stand holds them up.
class BookshelfView15 final : public Screen<BookshelfView15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BookshelfView15.csb";

    void loadLayer() override;

private:
    void build() override;
    void standUp();
};
