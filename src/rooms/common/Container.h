#pragma once

#include "rooms/common/Gate.h"
#include "scene/CloseUp.h"

/// A thing with a lid or a door, shut at every visit. A tap on "touch" shows the picture "open" and the "item" in it.
/// A null sound opens it silently.
class Container : public CloseUp {
public:
    void loadLayer() override;

protected:
    explicit Container(Items item, std::optional<Gate> gate = {}, const char* sound = Sounds::DOOR_OPEN_LIGHT,
                       float volume = 1);
    void build() override;
    virtual void open();

private:
    Items item_;
    std::optional<Gate> gate_;
    const char* sound_;
    float volume_;
};
