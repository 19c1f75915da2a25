/*
 * Takes a call from the keypad to its end. A tap shows the keypad and wires its keys to the
 * inherited lock, with onPressed() filling the display. onAnswered() switches the keys off and
 * starts the ringing and the typed message, whose end leads through closePhone() to afterCall().
 */
#include "rooms/mechanisms/Telephone.h"

#include "scene/GameScene.h"

using namespace engine;

namespace {
constexpr std::string_view SYMBOLS = "0123456789*#";
constexpr int KEY_COUNT = SYMBOLS.size();
constexpr int NO_KEY = -1;
} // namespace

std::string Telephone::symbolOf(int key) {
    return {SYMBOLS.at(static_cast<std::size_t>(key))};
}

Telephone::Telephone(Conditions called, std::span<const int> number, std::size_t displayKeys, Sentences words,
                     bool pausesAtQuestions)
    : SequenceLock(called, number, KEY_COUNT), displayKeys_(displayKeys), words_(words),
      pausesAtQuestions_(pausesAtQuestions) {
    // Key 0 is a real key, so presses left at 0 would count as dialled: for the answer 0 1 1,
    // pressing 1 1 alone would match.
    std::ranges::fill(recentPresses, NO_KEY);
}

void Telephone::build() {
    onTap("touch", [this] {
        reveal("phone");
        hide("touch");
        for (int key = 0; key < KEY_COUNT; ++key) {
            setupTelButton(key);
        }
    });
}

void Telephone::loadLayer() {
    showIf("touch", !done(conditionType));
}

void Telephone::onPressed(int key) {
    playEffect(Sounds::TELEPHONE_BTN);
    Text& display = node<Text>("phone/label");
    // Each key takes two characters, its symbol and a space, so eight keys fill the display at 16.
    if (display.text().size() == 2 * displayKeys_) {
        playEffect(Sounds::PHONE_CLOSE);
        play(Block::Input, {{2, [&display] { display.setText(""); }}});
    }
    display.setText(display.text() + symbolOf(key) + " ");
}

void Telephone::onAnswered() {
    for (int key = 0; key < KEY_COUNT; ++key) {
        keyOf(key).setTouchEnabled(false);
    }
    action();
}

void Telephone::action() {
    for (const float delay : {0.5f, 2.5f}) {
        SoundManager::getInstance()->soundEffect(Sounds::PHONE_ONE_CALL, 1, delay);
    }
    message_.emplace(front(), words_, pausesAtQuestions_).play(4, [this] { closePhone(); });
}

void Telephone::closePhone() {
    hide("phone");
    playEffect(Sounds::PHONE_CLOSE);
    complete(conditionType);
    after(1.5f, [this] {
        ImageView& cover = GameScene::current()->whiteImage();
        cover.setColor(BLACK);
        cover.run(glimpse());
        after(2, [this] { afterCall(); });
    });
}
