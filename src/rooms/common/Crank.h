#pragma once

#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

/// A coffee mill from above. Turning "lever" clockwise winds out the drawer "open" with its "item", afresh at each
/// visit. The lever is drawn pointing right, and turns while its tag is not 0.
class Crank : public CloseUp {
public:
    void update(float seconds) override;

protected:
    explicit Crank(Items item) : item_(item) {}
    void build() override;

private:
    void grab();
    void letGo();
    void turn(float angle, float step);

    Items item_;
    bool justGrabbed_ = false;
    float soundTimer_ = 0;
    std::optional<SwipeHold> swipeHold_;
};
