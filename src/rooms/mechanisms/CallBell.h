#pragma once

#include "scene/CloseUp.h"

/// A call bell that rings once. A tap on "touch" flashes "bell", records `rung` and leaves behind the curtain, while
/// whoever was called comes to the close-up below; the block of `block` s from the ring outlasts that walk up.
class CallBell : public CloseUp {
public:
    void loadLayer() override { showIf("touch", !done(rung_)); }

protected:
    CallBell(Conditions rung, float block) : rung_(rung), block_(block) {}
    void build() override;

private:
    void ring();

    Conditions rung_;
    float block_;
};
