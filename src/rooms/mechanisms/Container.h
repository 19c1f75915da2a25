#pragma once

#include "rooms/mechanisms/Gate.h"
#include "scene/CloseUp.h"

#include <string>
#include <vector>

/// A thing with a lid or a door, shut at every visit. A tap on "touch" shows the picture "open" and the "item" in it,
/// or "item", "item2", ... where it holds several, a bonus collectible among them. A null sound opens it silently.
class Container : public CloseUp {
public:
    void loadLayer() override;

protected:
    explicit Container(Items item, std::optional<Gate> gate = {}, const char* sound = Sounds::DOOR_OPEN_LIGHT,
                       float volume = 1)
        : Container(std::vector{item}, std::move(gate), sound, volume) {}
    Container(std::vector<Items> items, std::optional<Gate> gate, const char* sound = Sounds::DOOR_OPEN_LIGHT,
              float volume = 1);
    void build() override;
    virtual void open();

private:
    /// The node of the n-th item.
    static std::string itemNode(std::size_t index);

    std::vector<Items> items_;
    std::optional<Gate> gate_;
    const char* sound_;
    float volume_;
};
