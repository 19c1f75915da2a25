#pragma once

#include "scene/CloseUp.h"

/// The call bell on the counter, for the waiter. It rings once.
class Bell6 final : public Screen<Bell6, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Bell6.csb";

    void loadLayer() override;

private:
    void build() override;
    void ring();
};
