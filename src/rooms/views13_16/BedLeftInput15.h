#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Three digits, which the phone's web page shows once it has scanned the coffee filter's cup.
class BedLeftInput15 final : public DialLock<BedLeftInput15, Answers::BedLeftInput15> {
public:
    static constexpr auto LAYER_NAME = "BedLeftInput15.csb";

    BedLeftInput15() : DialLock(Conditions::EveningBedLeftUnlocked) {}

private:
    bool prerequisite() const override { return done(Conditions::CupScanned); }
    /// The phone has done its work.
    void close() override {
        consume(Items::EveningPhone);
        DialLock::close();
    }
};
