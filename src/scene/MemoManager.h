#pragma once

#include "core/Singleton.h"

/// The memo pad's gate.
class MemoManager : public Singleton<MemoManager> {
public:
    /// Keeps the pad from opening for as long as it exists.
    class Hold {
    public:
        Hold() { ++holds_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { --holds_; }
    };

    /// Opens the play scene's pad, if it is enabled and nothing holds it.
    void show() const;

    /// The story has reached a point where the pad may be used.
    bool enabled = false;
    /// The pad is on screen.
    bool opened = false;

private:
    static inline int holds_ = 0;
};
