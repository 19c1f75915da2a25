/*
 * Listens to each timeline that is played and notes the nodes that it goes on changing after its
 * block has ended. look() then tests those nodes, step by step, until their changes are over.
 */
#include "replay/BlockWatch.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "replay/Screen.h"
#include "scene/Timeline.h"

#include <algorithm>

namespace replay {
namespace {

using engine::Node;
using engine::Ticks;

// Rounds, as a product of floating-point numbers can fall just short of the whole tick.
Ticks now() {
    return std::llround(engine::director().seconds() * engine::TICKS_PER_SECOND);
}

/// The node, or a shown node under it, that a touch at its centre would reach.
const Node* reachable(const Node& node) {
    if (node.isShown() && node.hitTest(screen::centerOf(node)) && !screen::obstacleTo(node)) {
        return &node;
    }
    // The children are searched even if the node itself cannot be touched, as a button may sit in
    // a plain container.
    for (const auto& child : node.children()) {
        if (const Node* found = reachable(*child)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

BlockWatch::BlockWatch() {
    // The hook is shared by all timelines and holds `this`, so one watch can listen at a time and
    // the destructor has to clear it.
    Timeline::onPlay = [this](const Timeline::Played& played) {
        // What a block covers beyond its steps is a hold, which says so in the timeline.
        if (played.block != Block::None && !played.timeline.handsDown() && played.length > played.timeline.duration()) {
            engine::logError("a block outlives its timeline by %.3f s, with no hold",
                             engine::toSeconds(played.length - played.timeline.duration()));
        }
        for (const Timeline::Step* step : played.timeline.outlasting(played.length)) {
            // For a block of 30 ticks played at tick 100, with a step that ends at 50, `free` is
            // 130 and `end` 150: a touch matters from 131 to 150.
            watched_.push_back({step->node->weak_from_this(), now() + played.length, now() + step->end()});
        }
    };
}

BlockWatch::~BlockWatch() {
    Timeline::onPlay = nullptr;
}

void BlockWatch::look() {
    const Ticks time = now();
    std::erase_if(watched_, [time](const Watched& watched) {
        const auto node = watched.node.lock();
        if (!node || time > watched.end) {
            return true;
        }
        // Kept for a later look, since another block may end before the node comes to rest.
        if (time <= watched.free || screen::inputBlock()) {
            return false;
        }
        const Node* touched = reachable(*node);
        if (touched) {
            engine::logError("a block ends %.3f s before its timeline stops changing %s, and a touch reaches %s",
                             engine::toSeconds(watched.end - watched.free), screen::describe(*node).c_str(),
                             screen::describe(*touched).c_str());
        }
        // Forgotten once reported, so that one fault is not logged again at each step.
        return touched != nullptr;
    });
}

} // namespace replay
