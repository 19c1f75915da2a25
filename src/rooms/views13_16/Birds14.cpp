/*
 * On opening, it notes where each bird sits, starts the birdsong and then sends the birds off one
 * after another in the answer's order. Calling action again is possible because fly first puts its
 * bird back.
 */
#include "rooms/views13_16/Birds14.h"

#include <Answers.h>

using namespace engine;

namespace {
constexpr float FIRST_FLIGHT = 0.5f;
constexpr float FLIGHT_SECONDS = 0.5f;
constexpr Vec2 FLIGHT{0, 100};

std::string birdName(int bird) {
    return numbered("obj_", bird);
}
} // namespace

void Birds14::build() {
    for (const int bird : Answers::DvdButton13) {
        // Must be noted before the first flight, which moves the bird away from its place.
        perches_.emplace(bird, node(birdName(bird)).position());
    }
    playEffect(Sounds::BIRD_);
    run({act::delay(FIRST_FLIGHT), act::call([this] { action(); })});
}

Birds14::~Birds14() {
    SoundManager::getInstance()->stopEffect(Sounds::BIRD_);
}

void Birds14::action() {
    float at = 0;
    for (const int bird : Answers::DvdButton13) {
        // Flights start a second apart and last half a second, so one bird is gone before the next
        // leaves.
        run({act::delay(at), act::call([this, bird] { fly(bird); })});
        ++at;
    }
}

void Birds14::perch(int bird) {
    Widget& flier = node(birdName(bird));
    // A flight still running would carry the bird off again after the reset.
    flier.stopAllActions();
    flier.setPosition(perches_.at(bird));
    flier.setOpacity(255);
}

// Each flight starts from the perch, so that a bird that has flown once is seen flying again.
void Birds14::fly(int bird) {
    perch(bird);
    node(birdName(bird)).run(act::together({act::fadeOut(FLIGHT_SECONDS), act::moveBy(FLIGHT_SECONDS, FLIGHT)}));
}
