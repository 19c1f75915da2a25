#pragma once

#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

/// A turntable. While its disc turns under the arm, it types the record's words into "label", over and over.
/// The knob "tsumami" sets the volume, and with it the size of the words, from its marker "tsumami.lowest" up to
/// "tsumami.highest". Only the disc is still there at the next visit.
/// The arm "lever" hangs straight down at rotation 0, and moves only if its tag is not 0.
class RecordPlayer : public CloseUp {
public:
    ~RecordPlayer() override;
    void loadLayer() override;

    /// Half a second of silence, the radio, the pieces one by one into the label, and after three seconds, nothing.
    /// The label and the pieces have to outlast the action.
    static engine::Action spell(engine::Text& label, const std::vector<std::string>& pieces, float pieceTime);

protected:
    RecordPlayer(Items disc, std::vector<std::string> pieces, float pieceTime);

private:
    void build() override;
    void putDiscOn();
    void start();
    void dragArm(engine::TouchPhase phase, engine::Vec2 finger);
    void dragKnob(engine::TouchPhase phase, engine::Vec2 finger);
    bool isPlaying() const { return turning_ && armLaid_; }
    /// Plays the record for as long as the close-up is open.
    void action();

    Items disc_;
    std::vector<std::string> pieces_;
    float pieceTime_;
    bool turning_ = false;
    bool armLaid_ = false;
    float knobGrabOffset_ = 0;
    SwipeHold swipeHold_;
};
