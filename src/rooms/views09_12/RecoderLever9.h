#pragma once

#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

/// The recorder's lever. Held turned, it plays the radio, whose voice spells the second half of the telephone's number
/// after a silence as long as the record's half; let go, it falls silent.
/// The lever is drawn pointing right at rotation 0, its rest.
class RecoderLever9 final : public Screen<RecoderLever9, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "RecoderLever9.csb";

    RecoderLever9();
    ~RecoderLever9() override;

private:
    void build() override;
    /// Points the lever at the finger, given in world space.
    void turn(engine::Vec2 finger);
    void silence();

    std::vector<std::string> pieces_;
    SwipeHold swipeHold_;
};
