#pragma once

#include "engine/EditBox.h"

/// A one-line text box on an invisible background. What the text means is up to its delegate.
class EditBoxLayer final : public engine::EditBox {
public:
    explicit EditBoxLayer(const engine::Rect& rect);
    /// The rectangle's origin becomes the box's position, which is its centre.
    static engine::Ref<EditBoxLayer> create(const engine::Rect& rect);

    void update(float seconds) override;

    /// Shows the text between edits. The owner may restyle it or hide it.
    engine::Text* const textLabel;
};
