#pragma once

#include "rooms/mechanisms/CyclingLock.h"
#include "rooms/mechanisms/TypedMessage.h"

/// Setting the wake-up call to the time on the phone ends the night. Nothing is recorded until the message is over,
/// so a game that is stopped before then can set it again.
class BedRightTablet3 final : public DialLock<BedRightTablet3, Answers::BedRightTablet3> {
public:
    static constexpr auto LAYER_NAME = "BedRightTablet3.csb";

    BedRightTablet3() : DialLock(Conditions::TabletUnlocked) {}

private:
    void build() override;
    bool prerequisite() const override;
    void onAnswered() override;
    void close() override;
    void wake();
    void action();
    void escape();

    std::optional<TypedMessage> message_;
};
