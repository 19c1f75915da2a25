#pragma once

#include "rooms/mechanisms/SequenceLock.h"

/// Three buttons marked G, A and D: the guitarist's chords, in the order that he plays them. The tuner, held, tells
/// which chord sounds; it is taken in the lock.
class WashbasinLeftInput16 final : public Screen<WashbasinLeftInput16, SequenceLock> {
public:
    static constexpr auto LAYER_NAME = "WashbasinLeftInput16.csb";
    /// The guitarist plays this very table: 1 is G, 2 A and 3 D.
    static constexpr auto CORRECT_ARRAY = Answers::WashbasinLeftInput16;

    WashbasinLeftInput16() : Screen(Conditions::EveningWashbasinLeftUnlocked, CORRECT_ARRAY, BUTTON_COUNT) {
        knocksUntilReady();
    }

private:
    static constexpr int BUTTON_COUNT = 3;

    bool prerequisite() const override { return got(Items::Tuner); }
    void close() override {
        consume(Items::Tuner);
        SequenceLock::close();
    }
};
