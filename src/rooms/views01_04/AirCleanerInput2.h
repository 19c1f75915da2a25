#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Four marks to set like those on the ironed yukata.
class AirCleanerInput2 final : public BarLock<AirCleanerInput2, Answers::AirCleanerInput2, 0, 4> {
public:
    static constexpr auto LAYER_NAME = "AirCleanerInput2.csb";

    AirCleanerInput2() : BarLock(Conditions::AirCleanerUnlocked) {}

private:
    bool prerequisite() const override { return got(Items::Wear); }
    void close() override {
        consume(Items::Wear);
        BarLock::close();
    }
};
