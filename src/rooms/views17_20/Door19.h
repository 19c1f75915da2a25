#pragma once

#include "scene/CloseUp.h"

/// The door back to the guest room: one tap opens it, the next walks through. It is shut at every opening, since
/// only the picture knows that it stands open.
class Door19 final : public Screen<Door19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Door19.csb";

private:
    void build() override;
    static void walkBack();
};
