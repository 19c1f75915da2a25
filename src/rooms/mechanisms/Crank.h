#pragma once

#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

/// A coffee mill from above. Turning "lever" clockwise winds out a drawer, "open" unless named, afresh at each visit,
/// between its markers "<drawer>.shut" and "<drawer>.out"; then "open/item" can be taken. The lever is drawn pointing
/// right, and turns while its tag is not 0.
///
/// A mill that grinds a filling takes it on "touch", the hopper, while it is not in, and shows it as "powder" until it
/// is ground: the filling sinks as the drawer winds out, and is gone from the picture once the item is taken. Only a
/// filled mill has the item in its drawer.
class Crank : public CloseUp {
public:
    void update(float seconds) override;
    void loadLayer() override;

protected:
    explicit Crank(Items item, std::string drawer = "open", std::optional<Items> filling = {})
        : item_(item), drawer_(std::move(drawer)), filling_(filling) {}
    void build() override;
    /// Runs as a finger takes hold of the lever, before anything else.
    virtual void onGrab() {}
    /// Whether the grinding sound starts again while the lever is held.
    virtual bool grindsOn() const { return true; }

private:
    void grab();
    void letGo();
    void turn(float angle, float step);
    void fill();
    /// How much of the filling is left in the hopper, by the drawer's way out.
    void showFillingLeft();

    Items item_;
    std::string drawer_;
    std::optional<Items> filling_;
    float shutY_ = 0;
    float outY_ = 0;
    bool justGrabbed_ = false;
    /// The finger on the lever, in world space.
    engine::Vec2 finger_;
    float soundTimer_ = 0;
    std::optional<SwipeHold> swipeHold_;
};
