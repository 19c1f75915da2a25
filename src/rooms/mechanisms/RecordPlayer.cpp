/*
 * Plays a record once two things hold in either order: the disc turns and the arm lies over the
 * grooves. start() and dragArm() each set their half and then check isPlaying(), so whichever
 * comes second calls action(). That loops the spelled words in the label, whose scale doubles as
 * the radio's volume, set by dragKnob().
 */
#include "rooms/mechanisms/RecordPlayer.h"

#include "core/Common.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float LEAST_VOLUME = 0.1f;

/// The needle crosses the grooves twice, with the record's paper centre in between.
bool isOverGrooves(float armAngle) {
    return (armAngle > 25 && armAngle < 45) || (armAngle > 68 && armAngle < 88);
}

} // namespace

RecordPlayer::RecordPlayer(Items disc, std::vector<std::string> pieces, float pieceTime)
    : disc_(disc), pieces_(std::move(pieces)), pieceTime_(pieceTime) {}

RecordPlayer::~RecordPlayer() {
    // The radio is started as a sound effect by the label's action, so it has to be stopped when
    // the close-up goes.
    if (isPlaying()) {
        SoundManager::getInstance()->stopEffect(Sounds::RADIO);
    }
}

void RecordPlayer::build() {
    accepts(disc_, "touch", [this] { putDiscOn(); });
    onTap("button", [this] { start(); });

    const auto fingerOf = [this](const Touch& touch) { return root().toWorld().inverse().apply(touch.location); };
    node("lever").onTouch([this, fingerOf](TouchPhase phase, const Touch& touch) { dragArm(phase, fingerOf(touch)); });
    node("tsumami").onTouch(
        [this, fingerOf](TouchPhase phase, const Touch& touch) { dragKnob(phase, fingerOf(touch)); });
}

void RecordPlayer::loadLayer() {
    opaqueIf("disc", used(disc_));
}

void RecordPlayer::putDiscOn() {
    consume(disc_);
    play(Block::CutScene, {{0, Sounds::SWITCH1}, {node<Node>("disc"), act::fadeIn(1)}});
}

void RecordPlayer::start() {
    if (turning_ || !used(disc_)) {
        return;
    }
    turning_ = true;
    animate("disc", act::forever(act::rotateBy(1, 180)));
    if (isPlaying()) {
        action();
    }
}

void RecordPlayer::dragArm(TouchPhase phase, Vec2 finger) {
    Widget& arm = node("lever");
    if (arm.tag() == 0) {
        return;
    }
    if (phase == TouchPhase::Moved) {
        arm.setRotation(Ombrik::Common::getAngle(arm.position(), finger) - 180);
        showIf("label", isOverGrooves(arm.rotation()));
    } else if (phase != TouchPhase::Began && isOverGrooves(arm.rotation())) {
        armLaid_ = true;
        // The arm stays where it was laid, and no second release can start the words again.
        arm.setTouchEnabled(false);
        if (isPlaying()) {
            action();
        }
    }
}

void RecordPlayer::dragKnob(TouchPhase phase, Vec2 finger) {
    Widget& knob = node("tsumami");
    if (phase == TouchPhase::Began) {
        knobGrabOffset_ = finger.y - knob.y();
    } else if (phase == TouchPhase::Moved) {
        const float lowest = node<Node>("tsumami.lowest").y();
        const float highest = node<Node>("tsumami.highest").y();
        knob.setY(std::clamp(finger.y - knobGrabOffset_, lowest, highest));
        // With marks at 100 and 300, a knob at 200 gives 0.5. At the lowest mark the floor of 0.1
        // applies, so the words never shrink to nothing.
        const float volume = std::max((knob.y() - lowest) / (highest - lowest), LEAST_VOLUME);
        node("label").setScale(volume);
        SoundManager::getInstance()->setEffectVolume(Sounds::RADIO, volume);
    }
}

Action RecordPlayer::spell(Text& label, const std::vector<std::string>& pieces, float pieceTime) {
    // The scale is read when this step runs, so each round starts at the volume the knob has by
    // then.
    std::vector steps{act::delay(0.5f), act::call([&label] { playEffect(Sounds::RADIO, label.scale()); })};
    for (const std::string& piece : pieces) {
        steps.push_back(act::call([&label, &piece] { label.setText(label.text() + piece); }));
        // Compares addresses, not texts, so an earlier piece that reads the same as the last one
        // still gets the ordinary pause.
        steps.push_back(act::delay(&piece == &pieces.back() ? 3 : pieceTime));
    }
    steps.push_back(act::call([&label] { label.setText(""); }));
    return act::sequence(steps);
}

void RecordPlayer::action() {
    Text& label = node<Text>("label");
    label.run(act::forever(spell(label, pieces_, pieceTime_)));
}
