#pragma once

#include "scene/CloseUp.h"

/// A close-up that tests its input in every step, and opens a moment after the last tap that makes it right.
class LockPanel : public CloseUp {
public:
    void update(float seconds) override;

protected:
    explicit LockPanel(Conditions condition) : conditionType(condition) {}
    void init() override;

    virtual bool isAnswerSet() const = 0;
    /// What the player must have done to know the answer. Until then the right input just stays set.
    virtual bool prerequisite() const { return true; }
    /// The answer has stood for a moment. Whatever this changes goes into one save.
    virtual void onAnswered();
    /// The success: completes the condition, clicks open and leaves.
    virtual void close();
    /// Heard as the lock opens.
    virtual const char* openSound() const { return Sounds::DOOR_OPEN_LIGHT; }
    /// How long input waits once the lock opens: the panel leaves after a second, and the rest passes below.
    virtual float openingTime() const { return 2; }

    /// Restarts the wait. False once the lock is open, when input changes nothing.
    bool acceptInput();

    const Conditions conditionType;
};
