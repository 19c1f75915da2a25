#include "rooms/views01_04/AmenityBoxSide.h"

#include "rooms/views01_04/AmenityBox4.h"

#include <algorithm>

namespace {
constexpr float TURN_TIME = 0.5f;
}

bool& AmenityBoxSide::isIn(int screw) const {
    return AmenityBox4::currentScrewFlgs.at(firstFlag_ + static_cast<std::size_t>(screw) - 1);
}

void AmenityBoxSide::build() {
    setupScrew(1);
    setupScrew(2);
}

// A tap on either screw turns out the first that is still in; a drop has to land on that one.
void AmenityBoxSide::setupScrew(int screw) {
    const std::string name = std::to_string(screw);
    const auto isNext = [this, screw] { return isIn(screw) && (screw == 1 || !isIn(1)); };
    accepts(
        Items::Screwdriver, name, [this, screw] { turnOut(screw); }, isNext);
    onTap(name, [this] {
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
    touchableIf(name, false);
    play(Block::Input,
         {{0, Sounds::SCWREW, 0.5f},
          {node<engine::Node>(name), act::together({act::fadeOut(TURN_TIME), act::rotateBy(TURN_TIME, -270)})}});
    if (std::ranges::count(AmenityBox4::currentScrewFlgs, true) == 0) {
        consume(Items::Screwdriver);
        close();
    }
}

void AmenityBoxSide::close() {
    // The game's rule: 5 s, the last of them in the room below.
    play(Block::OwnCutScene, {Step::leaveBehindCurtain(1, Sounds::FALL), Step::hold(0, 5)});
}
