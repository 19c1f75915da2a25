#pragma once

#include "scene/CloseUp.h"

/// The notebook computer on the washbasin's counter. With the memory card in, its screen opens the star lines, and
/// once they are joined it hands out a DVD.
class NotePc12 final : public Screen<NotePc12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "NotePc12.csb";

    void loadLayer() override;

private:
    void build() override;
    void insertCard();
    void handOutDvd();
};
