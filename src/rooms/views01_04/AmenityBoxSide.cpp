#include "rooms/views01_04/AmenityBoxSide.h"

#include "core/GameManager.h"
#include "rooms/views01_04/AmenityBox4.h"

#include <algorithm>

namespace {
constexpr float TURN_TIME = 0.5f;
}

bool& AmenityBoxSide::isIn(int screw) const {
    return AmenityBox4::currentScrewFlgs.at(firstFlag_ + static_cast<std::size_t>(screw) - 1);
}

void AmenityBoxSide::build() {
    accepts(Items::Screwdriver, "1", [this] { turnOut(1); }, [this] { return isIn(1); });
    accepts(Items::Screwdriver, "2", [this] { turnOut(2); }, [this] { return !isIn(1) && isIn(2); });
    // A tap on the second screw serves for the first as well.
    onTap("2", [this] {
        if (canMix()) {
            mix();
        }
    });
}

void AmenityBoxSide::loadLayer() {
    for (const int screw : {1, 2}) {
        showIf(std::to_string(screw), isIn(screw) && !used(Items::Screwdriver));
    }
}

void AmenityBoxSide::turnOut(int screw) {
    namespace act = engine::act;
    const std::string name = std::to_string(screw);
    isIn(screw) = false;
    playEffect(Sounds::SCWREW, 0.5f);
    blockInput(TURN_TIME);
    touchableIf(name, false);
    animate(name, act::together({act::fadeOut(TURN_TIME), act::rotateBy(TURN_TIME, -270)}));
    if (std::ranges::count(AmenityBox4::currentScrewFlgs, true) > 0) {
        return;
    }
    consume(Items::Screwdriver);
    touchBlock(5);
    GameManager::getInstance()->hiddenButtons(5);
    after(1, [this] {
        curtain([this] {
            playEffect(Sounds::FALL);
            leave();
        });
    });
}
