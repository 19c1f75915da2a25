#pragma once

#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

/// A coffee mill from above. Turning "lever" clockwise winds out a drawer, "open" unless named, afresh at each visit,
/// between its markers "<drawer>.shut" and "<drawer>.out"; then "open/item" can be taken. The lever is drawn pointing
/// right, and turns while its tag is not 0.
class Crank : public CloseUp {
public:
    void update(float seconds) override;

protected:
    explicit Crank(Items item, std::string drawer = "open") : item_(item), drawer_(std::move(drawer)) {}
    void build() override;
    /// Runs as a finger takes hold of the lever, before anything else.
    virtual void onGrab() {}
    /// Whether the grinding sound starts again while the lever is held.
    virtual bool grindsOn() const { return true; }

private:
    void grab();
    void letGo();
    void turn(float angle, float step);

    Items item_;
    std::string drawer_;
    float shutY_ = 0;
    float outY_ = 0;
    bool justGrabbed_ = false;
    float soundTimer_ = 0;
    std::optional<SwipeHold> swipeHold_;
};
