/*
 * Loops a tune from the answer table: action() schedules one step() for each note and one for the
 * chord, and the chord's step starts the next round. Each step shares its note through count(),
 * which ItemManager gets through the chord source, and then reloads the item pictures so that the
 * tuner can follow.
 */
#include "rooms/views13_16/Guitarist14.h"

#include "core/ItemManager.h"

#include <Answers.h>

using namespace engine;

namespace {
constexpr int CHORD = -1;
constexpr int NOTES = 3;
constexpr float FIRST_NOTE = 0.5f;
constexpr float NOTE_SECONDS = 1;
constexpr float REST_AFTER_CHORD = 3;
constexpr auto& TUNE = Answers::WashbasinLeftInput16;
constexpr int LAST = static_cast<int>(TUNE.size()) - 1;

const char* soundOf(int note) {
    switch (note) {
    case 1:
        return Sounds::GUITAR_G;
    case 2:
        return Sounds::GUITAR_A;
    case 3:
        return Sounds::GUITAR_D;
    default:
        // Other numbers have no sound, and step() then plays nothing.
        return nullptr;
    }
}

void reloadPictures() {
    ItemManager::getInstance()->loadTexture();
}
} // namespace

Guitarist14::Guitarist14() {
    count() = 0;
    // The lambda captures nothing, so it stays valid after this screen is gone.
    ItemManager::setChordSource([] { return count(); });
}

Guitarist14::~Guitarist14() {
    // Cleared before the reload, so that the pictures do not keep the last note.
    count() = 0;
    reloadPictures();
}

void Guitarist14::build() {
    index_ = 0;
    showNote(0);
    run({act::delay(FIRST_NOTE), act::call([this] { action(); })});
}

void Guitarist14::action() {
    // A tune of four notes would take five steps, at 0 to 4 s: the notes, then the chord, whose 3
    // s rest puts the next round at 7 s.
    for (int at = 0; at <= LAST + 1; ++at) {
        run({act::delay(static_cast<float>(at) * NOTE_SECONDS), act::call([this] { step(); })});
    }
}

void Guitarist14::step() {
    if (index_ == CHORD) {
        playEffect(Sounds::GUITAR_G);
        run({act::delay(0.1f), act::call([] { playEffect(Sounds::GUITAR_D); }), act::delay(0.1f),
             act::call([] { playEffect(Sounds::GUITAR_A); })});
        run({act::delay(REST_AFTER_CHORD), act::call([this] { action(); })});
        count() = 0;
        showNote(0);
    } else {
        count() = TUNE.at(static_cast<std::size_t>(index_));
        if (const char* sound = soundOf(count())) {
            playEffect(sound);
        }
        showNote(count());
    }
    reloadPictures();
    // CHORD is -1, so adding one after the chord leads back to position 0.
    index_ = index_ == LAST ? CHORD : index_ + 1;
}

// The note's name floats up over him; between the cycles he strums and shows none.
void Guitarist14::showNote(int note) {
    showIf("playing", note != 0);
    showIf("resting", note == 0);
    for (int each = 1; each <= NOTES; ++each) {
        Widget& name = node(numbered("note_", each));
        // The fades add up to 0.95 s of a 1 s step; stopping them keeps a late one from running
        // into the next note.
        name.stopAllActions();
        name.setVisible(each == note);
        if (each == note) {
            name.setOpacity(0);
            name.run(act::sequence({act::fadeIn(0.15f), act::delay(0.6f), act::fadeOut(0.2f)}));
        }
    }
}
