#pragma once

#include "replay/Game.h"
#include "replay/Place.h"

namespace replay {

/// A finger and a keyboard. Every gesture enters the game as the pointer's events do.
class Player {
public:
    enum class Swipe { Left, Right, Down };

    explicit Player(Game& game) : game_(game) {}

    /// A patient player waits until a touch would reach its target; for the other, it lands wherever it lands.
    void setPatient(bool patient) { patient_ = patient; }
    double patience() const { return patient_ ? Game::PATIENCE_SECONDS : 0; }

    /// In the world, once it is shown.
    engine::Vec2 locate(const Place& place);
    void tap(const Place& place);
    /// An untouchable node may be pressed too: many layers follow the finger themselves.
    void press(const Place& place);
    /// `atOnce` gets there in one step, as a fast mouse does.
    void move(const Place& place, bool atOnce = false);
    void release();
    /// The finger is broken off, as when the window goes to the background while it is down.
    void cancel();
    bool isPressing() const { return finger_.has_value(); }
    void swipe(Swipe way);
    void type(std::string_view text);
    void pressKey(engine::Key key);
    /// Once the button that the key stands for could be tapped.
    void pressButtonKey(engine::Key key);

    /// From the launch, through the title, until the play scene takes input.
    void enterPlayScene();
    /// Sits out what is happening and closes what is open, until the room can be turned.
    void goHome();
    /// Goes home and turns to the wall with this index.
    void face(int wall);

private:
    /// As a player does, whenever it shows.
    void answerSaveNotice();
    engine::Vec2 await(const Place& place, const std::function<std::optional<std::string>()>& obstacle);
    void putDown(engine::Vec2 location);
    void awaitTextBox();

    Game& game_;
    bool patient_ = true;
    /// In the world, while it is down.
    std::optional<engine::Vec2> finger_;
};

} // namespace replay
