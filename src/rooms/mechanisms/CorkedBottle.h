#pragma once

#include "scene/CloseUp.h"

/// A corked bottle. The corkscrew on "touch" shows the hand at work ("action"), draws "cork", and leaves behind the
/// curtain, where `pouring` is heard if there is one.
class CorkedBottle : public CloseUp {
public:
    void loadLayer() override;

protected:
    explicit CorkedBottle(Items corkscrew, const char* pouring = nullptr) : corkscrew_(corkscrew), pouring_(pouring) {}
    void build() override;
    virtual bool isOpen() const = 0;
    /// Stores the opening, and uses the corkscrew up when nothing is left for it to open.
    virtual void recordOpening() = 0;

private:
    void uncork();

    Items corkscrew_;
    const char* pouring_;
};
