#pragma once

#include "scene/BaseLayer.h"

/// Invites the player to follow us on a messenger, until it has been closed once.
class LineAt final : public BaseLayer {
public:
    LineAt();
    static engine::Ref<LineAt> create() { return engine::make<LineAt>(); }

private:
    void init() override;
    void runAnimation(bool show);

    engine::Node& frame_;
    engine::Widget& close_;
};
