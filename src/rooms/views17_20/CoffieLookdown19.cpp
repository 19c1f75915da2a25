/*
 * Lumps are dragged from the bowl onto numbered places, and the coffee is drunk as soon as every
 * count matches the answer. Each place's tag is its count: a drop raises it, the picture follows
 * it and clear compares it.
 */
#include "rooms/views17_20/CoffieLookdown19.h"

#include "rooms/mechanisms/PotLookdown.h"

using namespace engine;

void CoffieLookdown19::build() {
    showIf("suger", !done(Conditions::CoffeeDrunk));
    node("suger").onTouch([this](TouchPhase phase, const Touch& touch) { onSugarTouch(phase, touch); });
}

// A lump cannot be taken back; a touch that never moved drops one where the last was let go.
void CoffieLookdown19::onSugarTouch(TouchPhase phase, const Touch& touch) {
    Widget& drag = node("drag");
    if (phase == TouchPhase::Moved && !isCovered()) {
        drag.setVisible(true);
        // The touch comes in world coordinates; the inverse transform brings it into the root's
        // space, where canPut tests the drop.
        drag.setPosition(root().toWorld().inverse().apply(touch.location));
        return;
    }
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved) {
        return;
    }
    drag.setVisible(false);
    // Under the memo pad or a window nothing is counted.
    Node* onto = isCovered() ? nullptr : canPut(drag.position());
    if (!onto) {
        return;
    }
    // With a tag of 1, a drop makes it 2 and fades in the child named "2". At MOST a further lump
    // disappears uncounted.
    if (onto->tag() < MOST) {
        onto->setTag(onto->tag() + 1);
        onto->child<Node>(std::to_string(onto->tag())).run(act::fadeIn(0.5f));
    }
    if (clear()) {
        close();
    }
}

Node* CoffieLookdown19::canPut(Vec2 point) const {
    for (int number = 1; number <= PLACES; ++number) {
        if (inDropSquare(place(number), point)) {
            return &place(number);
        }
    }
    return nullptr;
}

bool CoffieLookdown19::clear() const {
    for (int number = 1; number <= PLACES; ++number) {
        // Places are named from 1 and the array starts at 0, so place 3 is held against entry 2. A
        // lump too many fails just as one too few does.
        if (place(number).tag() != CORRECT_ARRAY.at(number - 1)) {
            return false;
        }
    }
    return true;
}

void CoffieLookdown19::close() {
    // From here on TableCenter19 leads to the filter instead of this view.
    complete(Conditions::CoffeeDrunk);
    play(Block::CutScene,
         {{node<Node>("suger"), {act::delay(1), act::fadeOut(1)}}, Step::leaveBehindCurtain(3, Sounds::DRINK)});
}
