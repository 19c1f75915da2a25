/*
 * Counts up from picture 1 to the first one still hidden, so the pictures' own visibility is the
 * only record of how far a cushion has moved.
 */
#include "rooms/mechanisms/Cushions.h"

#include "core/Sounds.h"
#include "engine/Widget.h"
#include "scene/LayoutLayer.h"

bool moveCushion(engine::Node& view, std::string_view cushion) {
    for (int step = 1;; ++step) {
        engine::Node* picture = view.findChild(numbered(cushion, step));
        if (picture == nullptr) {
            return false;
        }
        if (!picture->isVisible()) {
            picture->setVisible(true);
            playEffect(Sounds::CUSHION, 0.5f);
            return true;
        }
    }
}
