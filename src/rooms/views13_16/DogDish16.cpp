/*
 * Giving the bone fades in the bone, then the dog with a bark, and uncovers the area that barks
 * when tapped. On later visits loadLayer sets that fed state at once.
 */
#include "rooms/views13_16/DogDish16.h"

using namespace engine;

void DogDish16::build() {
    accepts(Items::Bone, "touch", [this] {
        consume(Items::Bone);
        play(Block::CutScene, {{0, Sounds::CHESS_MOVE},
                               {node<Node>("bone"), act::fadeIn(1)},
                               {1, node<Node>("dog"), act::fadeIn(1)},
                               {1, Sounds::PUG},
                               {1, [this] { reveal("touch_dog"); }}});
    });
    // At most one bark a second.
    onTapResting("touch_dog", 1, [] { playEffect(Sounds::PUG); });
}

void DogDish16::loadLayer() {
    const bool fed = used(Items::Bone);
    showIf("touch_dog", fed);
    // Set by opacity and not by visibility, as the cut scene fades both in.
    opaqueIf("dog", fed);
    opaqueIf("bone", fed);
}
