#pragma once

#include "rooms/mechanisms/Gate.h"
#include "scene/CloseUp.h"

/// Furniture whose drawers slide out by growing, one at a time, from the scale of the picture's marker
/// "<picture>.shut" to that of "<picture>.out". They are all shut at every visit.
class DrawerSet : public CloseUp {
public:
    void loadLayer() override;

protected:
    struct Drawer {
        std::string button = "touch";
        std::string picture = "open";
        /// Lies in the drawer as the picture's child "item".
        Items item = Items::None;
        std::optional<Gate> gate;
        /// What the button does in place of shutting the open drawer.
        engine::Callback lookInside;
        /// The item can still be taken where it lies once the drawer is shut, as through a door left ajar.
        bool spotStaysWhenShut = false;
        /// The item is one of the collectibles, found only once the game has been cleared.
        bool bonus = false;
    };

    explicit DrawerSet(const char* sound = Sounds::DRAWER_OPEN, float volume = 0.4f) : sound_(sound), volume_(volume) {}

    void addDrawer(Drawer drawer);
    /// Lets the rest of the close-up make room for a drawer, and take it back.
    virtual void onDrawerMoves(bool /*opening*/) {}
    /// Runs first when a drawer's button is tapped, as a lid over the drawer would: true if it has taken the tap.
    virtual bool takesTap(const Drawer& /*drawer*/) { return false; }

private:
    void setupButton(std::size_t index);
    bool canOpen() const { return open_ == nullptr; }
    void open(const Drawer& drawer);
    void closeAll();
    engine::Action slide(const Drawer& drawer, std::string_view stop) const;
    static std::string spotOf(const Drawer& drawer) { return drawer.picture + "/item"; }

    std::vector<Drawer> drawers_;
    /// From the end of its slide out until it is sent back.
    const Drawer* open_ = nullptr;
    const char* sound_;
    float volume_;
};
