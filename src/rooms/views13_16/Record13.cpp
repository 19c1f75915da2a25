/*
 * Splits the record's sentence at each "|" and gives the pieces to the shared record player with a
 * time per piece, 0.15 or 0.2 seconds by the language's typing speed.
 */
#include "rooms/views13_16/Record13.h"

#include "core/Common.h"
#include "core/SentenceManager.h"

namespace {

constexpr float ENGLISH_PIECE_TIME = 0.15f;
constexpr float PIECE_TIME = 0.2f;

float pieceTime() {
    return SentenceManager::getInstance()->typesAtEnglishSpeed() ? ENGLISH_PIECE_TIME : PIECE_TIME;
}

} // namespace

Record13::Record13()
    : Screen(Items::EveningDisc, Ombrik::Common::splitString(sentence(Sentences::EveningRecord), "|"), pieceTime()) {}

void Record13::loadLayer() {
    RecordPlayer::loadLayer();
    // Set after the base load, so the label ends with the current language's font.
    node<engine::Text>("label").setFont(SentenceManager::getInstance()->getFontName());
}
