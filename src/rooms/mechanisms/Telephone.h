#pragma once

#include "rooms/mechanisms/SequenceLock.h"
#include "rooms/mechanisms/TypedMessage.h"

/// A tap on "touch" brings up the keypad "phone", and the right number places a call. The call counts only once it has
/// been heard to its end, so a game that is stopped before then can dial again.
class Telephone : public SequenceLock {
public:
    /// What a key bears: keys 0 to 9 are the digits, 10 is the star and 11 the hash.
    static std::string symbolOf(int key);

    void loadLayer() override;

protected:
    /// A key that finds `displayKeys` on the display hangs up.
    Telephone(Conditions called, std::span<const int> number, std::size_t displayKeys, Sentences words,
              bool pausesAtQuestions = false);

    /// Runs in the dark that follows the call. What it starts has to end the cut-scene.
    virtual void afterCall() = 0;

private:
    void build() override;
    void onPressed(int key) override;
    void onAnswered() override;
    engine::Widget& keyOf(int key) const { return node(numbered("phone/Image_", key)); }
    void setupTelButton(int key) { setupButton(keyOf(key), key); }
    void action();
    void closePhone();

    std::size_t displayKeys_;
    Sentences words_;
    bool pausesAtQuestions_;
    std::optional<TypedMessage> message_;
};
