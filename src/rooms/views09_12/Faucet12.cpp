#include "rooms/views09_12/Faucet12.h"

using namespace engine;

namespace {
/// How far the finger goes for one stroke, and how many strokes wear the soap down by one step.
constexpr float STROKE_LENGTH = 50;
constexpr int STROKES_PER_STEP = 3;
constexpr double WEAR = 0.1;
} // namespace

void Faucet12::build() {
    accepts(
        Items::MorningGlass, "touch",
        [this] {
            consume(Items::MorningGlass);
            give(Items::GlassOfWater);
            // The game's rule: a rinse keeps input away for 0.4 s.
            play(Block::CutScene, {{0, Sounds::FISHING_FINISH}, Step::hold(0, 0.4f)});
        },
        [this] { return isRunning(); });
    accepts(
        Items::Soap, "touch",
        [this] {
            play(Block::CutScene, {{0, Sounds::GREATE}, {node<Node>("soup"), act::fadeIn(1)}});
        },
        [this] { return isRunning() && node("soup").opacity() == 0; });
    accepts(Items::Faucet, "touch", [this] {
        consume(Items::Faucet);
        play(Block::CutScene, {{0, Sounds::GREATE}, {node<Node>("faucet"), act::fadeIn(1)}});
    });
    // The strokes are raw touches, which the touch lock of taps does not hold.
    node("touch").onTouch([this](TouchPhase phase, const Touch& touch) { onBasinTouch(phase, touch); });
    particles("particle").stopSystem();
}

void Faucet12::loadLayer() {
    opaqueIf("faucet", used(Items::Faucet));
}

void Faucet12::onBasinTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        lastPoint_ = touch.location;
    } else if (phase == TouchPhase::Moved) {
        rub(touch.location);
    } else if (phase == TouchPhase::Ended) {
        if (canMix()) {
            mix();
        } else if (node("faucet").opacity() == 255 && node("water").opacity() == 0) {
            turnOn();
        }
    }
}

void Faucet12::turnOn() {
    play(Block::CutScene, {{0, Sounds::WATER_CLOSE},
                           {node<Node>("action"), act::fadeIn(0.5f)},
                           {node<Node>("water"), {act::delay(1), act::fadeIn(0.5f)}},
                           // The game's rule: the faucet takes 2 s.
                           Step::hold(0, 2)});
}

void Faucet12::rub(Vec2 point) {
    const Vec2 offset = point - lastPoint_;
    if (soapGone_ || offset.x * offset.x + offset.y * offset.y < STROKE_LENGTH * STROKE_LENGTH) {
        return;
    }
    lastPoint_ = point;
    if (++strokes_ < STROKES_PER_STEP || node("soup").opacity() != 255) {
        return;
    }
    strokes_ = 0;
    Node& soap = node<Node>("soup");
    soap.setScale(static_cast<float>(static_cast<double>(soap.scale()) - WEAR));
    particles("particle").resetSystem();
    if (soap.scale() < WEAR) {
        wearDown();
    }
}

void Faucet12::wearDown() {
    soapGone_ = true;
    hide("touch");
    play(Block::CutScene, {{node<Node>("soup"), act::fadeOut(1)},
                           {1.8f,
                            [] {
                                const CsvManager::Batch oneSave;
                                consume(Items::Soap);
                                give(Items::MorningKey);
                            }},
                           // The game's rule: the soap takes 2 s.
                           Step::hold(0, 2)});
}
