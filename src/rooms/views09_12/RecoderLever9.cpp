/*
 * Turns a lever after the finger and, while it is held off its rest, spells the second half of a
 * number on a label to the sound of a radio. The label's running action doubles as the playing
 * flag for turn() and the destructor.
 */
#include "rooms/views09_12/RecoderLever9.h"

#include "core/Common.h"
#include "rooms/mechanisms/RecordPlayer.h"
#include "rooms/views09_12/Record11.h"

using namespace engine;

namespace {
constexpr float REST_ANGLE = 0;
} // namespace

RecoderLever9::RecoderLever9() : pieces_(Record11::halfOfNumber(false)) {}

RecoderLever9::~RecoderLever9() {
    // The effect belongs to the sound manager and would outlast this screen if it closed with the
    // lever still held.
    if (node("label").hasActions()) {
        SoundManager::getInstance()->stopEffect(Sounds::RADIO);
    }
}

void RecoderLever9::build() {
    node("lever").onTouch([this](TouchPhase phase, const Touch& touch) {
        if (phase == TouchPhase::Moved) {
            turn(touch.location);
        } else if (phase != TouchPhase::Began) {
            silence();
        }
    });
}

void RecoderLever9::turn(Vec2 finger) {
    Widget& lever = node("lever");
    // The lever's position is in its parent's space, so the finger is brought there first.
    // Subtracting 90 makes a finger straight to the right give the rest angle 0.
    lever.setRotation(Ombrik::Common::getAngle(lever.position(), lever.parent()->toWorld().inverse().apply(finger)) -
                      90);
    if (lever.rotation() == REST_ANGLE) {
        silence();
        return;
    }
    Text& label = node<Text>("label");
    // Each move of the finger comes through here; without this check the spelling would begin
    // again every time.
    if (!label.hasActions()) {
        label.run(RecordPlayer::spell(label, pieces_, 0.2f));
    }
}

void RecoderLever9::silence() {
    Text& label = node<Text>("label");
    label.stopAllActions();
    label.setText("");
    SoundManager::getInstance()->stopEffect(Sounds::RADIO);
}
