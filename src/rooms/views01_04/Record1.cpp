/*
 * Builds the record's pieces from the telephone's own answer, so the two agree.
 */
#include "rooms/views01_04/Record1.h"

#include "rooms/mechanisms/Telephone.h"

#include <Answers.h>

namespace {

std::vector<std::string> spelledNumber() {
    // Three dots lead in and three follow each key: two keys would give 3 + 2 * 4 = 11 pieces.
    std::vector<std::string> pieces{".", ".", "."};
    for (const int key : Answers::BedLeftTelephone3) {
        pieces.insert(pieces.end(), {Telephone::symbolOf(key), ".", ".", "."});
    }
    return pieces;
}

} // namespace

Record1::Record1() : Screen(Items::Disc, spelledNumber(), 0.2f) {}
