#pragma once

#include "engine/ScrollView.h"

/// A scroll view whose zoom limits can be changed; both start at 1. Anchored at its lower left corner.
class MyScrollView final : public engine::ScrollView {
public:
    using ScrollView::ScrollView;

    static engine::Ref<MyScrollView> create() { return engine::make<MyScrollView>(); }
    static engine::Ref<MyScrollView> create(engine::Size viewSize, engine::Ref<engine::Node> container) {
        return engine::make<MyScrollView>(viewSize, std::move(container));
    }

    void minScale(float zoom) { minZoom_ = zoom; }
    void maxScale(float zoom) { maxZoom_ = zoom; }

private:
    void init() override { setAnchor({0, 0}); }
};
