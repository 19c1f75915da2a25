#pragma once

#include "rooms/common/Gate.h"
#include "scene/CloseUp.h"

/// Furniture whose drawers slide out by growing, one at a time. They are all shut at every visit.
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
    };

    DrawerSet(float closeScale, float openScale, const char* sound = Sounds::DRAWER_OPEN, float volume = 0.4f);

    void addDrawer(Drawer drawer);
    /// Lets the rest of the close-up make room for a drawer, and take it back.
    virtual void onDrawerMoves(bool /*opening*/) {}

private:
    void setupButton(std::size_t index);
    bool canOpen() const;
    void open(const Drawer& drawer);
    void closeAll();
    engine::Action slide(const Drawer& drawer, float scale) const;
    static std::string spotOf(const Drawer& drawer) { return drawer.picture + "/item"; }

    std::vector<Drawer> drawers_;
    float closeScale_;
    float openScale_;
    const char* sound_;
    float volume_;
};
