#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// The lid of the tape's drawer: five glasses to fill or leave empty, as drawn on the unfolded crane.
class Glass9 final : public BarLock<Glass9, Answers::Glass9, 0, 1> {
public:
    static constexpr auto LAYER_NAME = "Glass9.csb";

    Glass9() : BarLock(Conditions::GlassCaseUnlocked) {}

private:
    bool prerequisite() const override { return got(Items::UnfoldedCrane); }
    const char* inputSound() const override { return Sounds::GLASS; }
    const char* openSound() const override { return Sounds::GLASS; }
    void close() override {
        consume(Items::UnfoldedCrane);
        BarLock::close();
    }
};
