#pragma once

#include "engine/Timeline.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace replay {

/// Looks for a block that ends while its timeline still changes a node that a touch can reach, so that the player
/// could tap it half way, and for one that outlives its timeline with no hold in it. What another block or the touch
/// lock covers is no fault.
class BlockWatch {
public:
    BlockWatch();
    BlockWatch(const BlockWatch&) = delete;
    BlockWatch& operator=(const BlockWatch&) = delete;
    ~BlockWatch();

    /// After a step: logs an error for each such node.
    void look();

private:
    struct Watched {
        std::weak_ptr<const engine::Node> node;
        engine::Ticks free;
        engine::Ticks end;
    };

    std::vector<Watched> watched_;
};

} // namespace replay
