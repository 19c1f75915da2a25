/*
 * Turns each use of the pick into a blow that melts away the next piece of ice, in number order.
 * The pick is consumed only after the last blow, so leaving early costs the progress but not the
 * pick.
 */
#include "rooms/views05_08/CuttingBoard6.h"

using namespace engine;

namespace {

std::string particleOf(int piece) {
    return numbered("obj_", piece) + "/particle";
}

} // namespace

void CuttingBoard6::build() {
    for (int piece = 1; piece <= PIECES; ++piece) {
        particles(particleOf(piece)).stopSystem();
    }
    accepts(Items::IcePick, "touch", [this] { hit(); });
}

void CuttingBoard6::loadLayer() {
    for (int piece = 1; piece <= PIECES; ++piece) {
        showIf(numbered("obj_", piece), !used(Items::IcePick));
    }
    showIf("shell", !used(Items::IcePick));
}

void CuttingBoard6::hit() {
    // Counted first, since the pieces are numbered from 1: the fifth blow makes this 5, which is
    // both the last piece and PIECES.
    ++hits_;
    const bool last = hits_ == PIECES;
    Widget& piece = node(numbered("obj_", hits_));
    Widget& action = node("action");
    burst(particleOf(hits_));
    action.setPosition(piece.position());

    Timeline blow{{0, Sounds::PICKEL},
                  {piece, {act::delay(0.5f), act::fadeOut(0.5f)}},
                  {action, {act::fadeIn(0.2f), act::delay(0.6f), act::fadeOut(0.2f)}}};
    if (last) {
        // Gone at 2 (1 + 0.8 + 0.2), the moment freeShell() runs.
        blow.add({1, node<Node>("shell"), {act::delay(0.8f), act::fadeOut(0.2f)}});
        blow.add({2, [this] { freeShell(); }});
        // The game's rule: the shell is free 0.2 s before input returns.
        blow.add(Step::hold(0, 2.2f));
    }
    play(Block::CutScene, blow);
}

// The pick goes first, so that the shell finds a slot in a full bar.
void CuttingBoard6::freeShell() {
    hide("touch");
    // Lives to the end of the function, so it must stand before both changes to the bar.
    const CsvManager::Batch oneSave;
    consume(Items::IcePick);
    give(Items::Shell);
}
