#pragma once

#include "rooms/mechanisms/HeldItem.h"
#include "rooms/mechanisms/PaintingStash.h"
#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

/// The dirty painting. Sprayed and wiped clean, it tilts and gives up the mirror's shard. Wiping starts afresh at
/// each visit.
class Art3 final : public Screen<Art3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Art3.csb";

    void loadLayer() override;
    void close(const engine::Callback& continuation) override;
    void update(float seconds) override;
    void touch(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchEnded(engine::Vec2 point) override;
    void onContactBegin(const engine::Contact& contact) override;

private:
    void build() override;
    void spray();
    /// Lays the foam over the painting.
    void setup();
    static void setupObject(engine::Node& body, unsigned category, unsigned contact);
    bool followsFinger() const;
    void finishWiping();

    SwipeHold swipeHold_;
    std::optional<PaintingStash> stash_;
    /// Empty before the spray and after the wiping.
    std::vector<engine::Node*> dust_;
    /// Strung along the finger's last move, so that a fast stroke leaves no gaps.
    std::vector<engine::Node*> colliders_;
    std::optional<HeldItem> sponge_;
    int wiped_ = 0;
};
