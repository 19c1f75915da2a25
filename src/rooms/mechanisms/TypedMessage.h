#pragma once

#include "core/Sentences.h"
#include "engine/Widget.h"
#include "scene/SwipeHold.h"

/// A voice whose words are typed into "message" over "frame", and which waits for a tap after each full stop. Its
/// nodes' names are in `marks::typedMessage()`.
/// Its steps run on those nodes, so it has to live as long as the close-up that holds them.
class TypedMessage {
public:
    /// Takes the bars and the swipes away at once. A voice that asks also waits after each question mark.
    TypedMessage(engine::Node& view, Sentences words, bool pausesAtQuestions = false);

    /// Pops the frame up after the delay. Input is blocked from the last piece on, and `onEnd` has to see to its
    /// return.
    void play(float delay, engine::Callback onEnd);

private:
    void popUp();
    void speak();
    void showMessage();
    void typePiece();
    void finish();

    engine::Widget& frame_;
    engine::Node& triangle_;
    engine::Text& text_;
    std::vector<std::string> messagePieces_;
    std::size_t pieceIndex_ = 0;
    bool pausesAtQuestions_;
    /// No step is pending while this is set, so the tap that clears it cannot start a second chain.
    bool pieceWaiting_ = false;
    engine::Callback onEnd_;
    std::optional<SwipeHold> swipeHold_{std::in_place};
};
