/*
 * A window for a single hint, of which it keeps its own copy, until close() takes the layer off
 * its parent.
 */
#pragma once

#include "core/Records.h"
#include "scene/BaseLayer.h"

class HintViewLayer final : public BaseLayer {
public:
    explicit HintViewLayer(const Hint& hint);
    ~HintViewLayer() override;
    static engine::Ref<HintViewLayer> create(const Hint& hint) { return engine::make<HintViewLayer>(hint); }

    /// The hint as the player reads it.
    static std::string textOf(const Hint& hint);
    void close();

private:
    void init() override;

    Hint hint_;
};
