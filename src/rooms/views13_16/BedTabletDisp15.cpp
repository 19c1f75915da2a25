#include "rooms/views13_16/BedTabletDisp15.h"

#include "rooms/views13_16/Table13.h"

namespace {
/// From the solve until the table has shown what the tablet did.
constexpr float CUT_SCENE_TIME = 11;
} // namespace

// The tablet stays below the table's cut-in: it does not leave, and nothing of it is reset.
void BedTabletDisp15::close() {
    complete(conditionType);
    play(Block::OwnCutScene, {{1, [this] { cutIn<Table13>(); }}, Step::hold(0, CUT_SCENE_TIME)});
}
