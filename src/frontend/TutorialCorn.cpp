/*
 * Takes the screwdriver on the screw, turns the screw out and the hasp aside, then leaves for the
 * room. Opened at the COMBINED step, the layer also presents the sentence on using the tool.
 */
#include "frontend/TutorialCorn.h"

#include "core/ItemManager.h"
#include "frontend/TutorialSentence.h"
#include "scene/GameScene.h"

using namespace engine;

void TutorialCorn::build() {
    accepts(Items::TutorialScrewdriver, "obj", [this] { unscrew(); });
    showLayer();
}

void TutorialCorn::showLayer() {
    if (TutorialSentence::count == TutorialStep::COMBINED) {
        ItemManager::getInstance()->resetCurrentItemType();
        TutorialSentence::present(Sentences::TutorialUse);
    }
}

void TutorialCorn::unscrew() {
    consume(Items::TutorialScrewdriver);
    // The hasp turns from 0.7 to 1.4 s. close is called at 0.5 s and waits 1 s, so the leaving
    // falls at 1.5 s, just as the block ends.
    play(Block::CutScene, {{0, Sounds::SCWREW},
                           {node<Node>("obj"), act::together({act::rotateBy(0.5f, -270), act::fadeOut(0.5f)})},
                           {node<Node>("hasp"), {act::delay(0.7f), act::easeIn(act::rotateTo(0.7f, 90))}},
                           {0.5f, [this] { close(); }},
                           // The game's rule: input returns 0.1 s after the hasp has turned.
                           Step::hold(0, 1.5f)});
}

void TutorialCorn::close() {
    // The layers are counted when the timer fires: three give 1, two give 0.
    after(1, [this] {
        playEffect(Sounds::FALL);
        // Back to the room, also from the way through the box.
        leave(static_cast<int>(GameScene::current()->getObjectLayers().size()) - 2);
    });
}
