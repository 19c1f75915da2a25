#pragma once

#include "scene/CloseUp.h"

/// A call bell that rings once. A tap on "touch" flashes `flash`, records `rung` and leaves behind the curtain, while
/// whoever was called comes to the close-up below; the block of `block` s from the ring outlasts that walk up.
class CallBell : public CloseUp {
public:
    void loadLayer() override { showIf("touch", !done(rung_)); }

protected:
    CallBell(Conditions rung, float block, const char* flash = "bell") : rung_(rung), block_(block), flash_(flash) {}
    void build() override;

private:
    void ring();

    Conditions rung_;
    float block_;
    const char* flash_;
};
