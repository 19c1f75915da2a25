#include "rooms/views09_12/ToiletHolder11.h"

using namespace engine;

namespace {

/// How far the paper can be pulled: its whole height beyond the window.
float lengthOf(const ListView& list) {
    Rect paper = list.box();
    for (const Ref<Node>& sheet : list.container().children()) {
        paper = paper.united(sheet->boundingBox());
    }
    return paper.height - list.size().height;
}

} // namespace

void ToiletHolder11::build() {
    for (std::size_t roll = 0; roll < rolls_.size(); ++roll) {
        auto& list = node<ListView>(numbered("ListView_", static_cast<int>(roll) + 1));
        list.jumpToBottom();
        rolls_[roll] = {&list, list.container().position().y, lengthOf(list)};
    }
    scheduleUpdate();
}

// A roll is empty once its top end has come down into view.
void ToiletHolder11::update(float /*seconds*/) {
    constexpr float slack = 1;
    for (std::size_t roll = 0; roll < rolls_.size(); ++roll) {
        const Roll& each = rolls_[roll];
        if (each.list->isVisible() && each.fullY - each.list->container().position().y >= each.length - slack) {
            emptied(roll);
        }
    }
}

void ToiletHolder11::emptied(std::size_t roll) {
    const Roll& other = rolls_[1 - roll];
    if (!got(Items::PaperCore) && !other.list->isVisible()) {
        give(Items::PaperCore);
    }
    rolls_[roll].list->setVisible(false);
    reveal(numbered("empty", static_cast<int>(roll) + 1));
}
