#pragma once

#include "scene/CloseUp.h"

/// A lock whose "touch" takes a key. The used key is all that records it: see lockedBy(key, opened).
class Keyhole : public CloseUp {
protected:
    explicit Keyhole(Items key) : key_(key) {}
    void build() override;

    /// Shows the key going in ("1") and turned ("2"), and leaves. The key has been used up already.
    virtual void turnKey();

private:
    Items key_;
};
