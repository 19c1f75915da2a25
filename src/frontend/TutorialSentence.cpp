/*
 * Shows one step of the tutorial's guidance over the play scene. present() adds a new layer to the
 * scene, then showLayer() picks the panel for the sentence, holds back input for a while and fades
 * the panel in with its pointers. A tap leads to dismiss(), which fades the panel out and removes
 * the layer. The constructor raises the shared step count, so showLayer() already reads the number
 * of its own step.
 */
#include "frontend/TutorialSentence.h"

#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "host/NativeLauncher.h"
#include "scene/Dialog.h"
#include "scene/GameScene.h"
#include "scene/Timeline.h"

using namespace engine;

namespace {

constexpr const char* HIGHLIGHT = "fade";
constexpr Vec2 ITEM_WINDOW_CENTER{320, 692.5f};
constexpr Vec2 SCREW_CENTER{320, 662.5f};

// Children are placed from the origin of the panel's box, so that origin is taken off: with it at
// (0, 300), the screen point (320, 692.5) becomes (320, 392.5).
Vec2 inPanel(const Node& panel, Vec2 onScreen) {
    return onScreen - panel.boundingBox().origin();
}

void markSlot(Node& highlight, Items item) {
    const GameScene& scene = *GameScene::current();
    const Vec2 slot = scene.header().boundingBox().origin() + ItemManager::getInstance()->getItemPosition(item);
    highlight.setPosition(inPanel(*highlight.parent(), slot));
    highlight.setScale(NativeLauncher::isTablet() ? 0.75f : 1);
}

void demonstrateDrag(Node& panel, Items item, Vec2 target) {
    Node& highlight = panel.child(HIGHLIGHT);
    markSlot(highlight, item);
    Node& hand = panel.child("hand");
    // Also runs after each round of the loop, which leaves the hand transparent at the target.
    const auto rewind = [&hand, &highlight] {
        hand.setPosition(highlight.position());
        hand.setOpacity(255);
    };
    rewind();
    // One round takes 3.2 s: 1.5 s of rest on the slot, 1.5 s of travel and 0.2 s of fading.
    hand.run(act::forever({act::delay(1.5f), act::easeInOut(act::moveTo(1.5f, inPanel(panel, target))),
                           act::fadeOut(0.2f), act::call(rewind)}));
}

/// The bars stand elsewhere on each screen, so what points at them is placed here.
void placePointers(Node& panel, Sentences type) {
    if (type == Sentences::TutorialTurn) {
        const GameScene& scene = *GameScene::current();
        panel.child(HIGHLIGHT).setY(inPanel(panel, scene.footer().position()).y + 150);
        panel.child(HIGHLIGHT).setScale(scene.leftButton().scale());
    } else if (type == Sentences::TutorialCombine) {
        // This step marks two slots: "handle" stays on the handle's, while the shared highlight
        // goes to the bit's, where the drag starts.
        markSlot(panel.child("handle"), Items::TutorialHandle);
        demonstrateDrag(panel, Items::TutorialBit, ITEM_WINDOW_CENTER);
    } else if (type == Sentences::TutorialUse) {
        demonstrateDrag(panel, Items::TutorialScrewdriver, SCREW_CENTER);
    }
}

void fadePanelIn(Widget& panel) {
    panel.setTouchEnabled(true);
    panel.run(act::easeOut(act::fadeIn(1)));
    panel.child("label").run({act::delay(1), act::fadeIn(0.2f)});
    // Not every panel needs a highlight. Its pulse starts after 1 s, when the panel's own fade has
    // ended.
    if (Node* highlight = panel.findChild(HIGHLIGHT)) {
        highlight->after(1, [highlight] { highlight->run(act::forever({act::fadeOut(0.5f), act::fadeIn(0.5f)})); });
    }
}

} // namespace

TutorialSentence::TutorialSentence() : root_(addLayout(LAYER_NAME)) {
    ++count;
}

void TutorialSentence::present(Sentences type) {
    GameScene::current()->addChild(create()).showLayer(type);
}

void TutorialSentence::showLayer(Sentences type) {
    // Panels are named from "1" in the order of the enum: TutorialTap gives 1, the value after it
    // 2.
    const int number = static_cast<int>(type) - static_cast<int>(Sentences::TutorialTap) + 1;
    auto& panel = root_.child<Widget>(std::to_string(number));
    panel.setVisible(true);
    Dialog::setLabel(panel, type);
    setWidgetEvent(panel, [this, &panel] { dismiss(panel); });

    // The handle's window opens first.
    const float wait = count == COMBINING ? 1 : 0;
    // The game's rule: the panel takes touches 1.5 s after it begins to show.
    Timeline{Timeline::Step::hold(0, wait + 1.5f)}.play(*this, Block::OwnInput);
    // In the combining step the panel starts after 1 s and input is held for 2.5 s; in the others
    // it is 0 and 1.5 s.
    after(wait, [&panel, type] {
        placePointers(panel, type);
        fadePanelIn(panel);
    });
}

void TutorialSentence::dismiss(Widget& panel) {
    constexpr float fadeTime = 0.5f;
    Timeline{{panel, {act::easeOut(act::fadeOut(fadeTime)), act::call([this] { removeFromParent(); })}}}.play(
        *this, Block::OwnInput);
    if (Node* highlight = panel.findChild(HIGHLIGHT)) {
        // The pulse runs forever and would go on changing the highlight's opacity during the
        // fade-out.
        highlight->stopAllActions();
    }
}
