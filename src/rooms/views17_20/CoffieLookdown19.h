#pragma once

#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

#include <Answers.h>

/// The cup seen from above, with four saucers round it: lumps dragged from the sugar bowl, as many on each saucer as
/// the answer says, sweeten the coffee, which is then drunk.
class CoffieLookdown19 final : public Screen<CoffieLookdown19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "CoffieLookdown19.csb";
    static constexpr auto CORRECT_ARRAY = Answers::CoffieLookdown19;
    static constexpr int PLACES = 4;
    static constexpr int MOST = 2;

private:
    void build() override;
    void onSugarTouch(engine::TouchPhase phase, const engine::Touch& touch);
    /// The place whose square holds this point of the root, if any.
    engine::Node* canPut(engine::Vec2 point) const;
    bool clear() const;
    void close();

    engine::Node& place(int number) const { return root().child<engine::Node>(std::to_string(number)); }

    // Dragging lumps must not turn the wall or close the cup.
    SwipeHold swipeHold_;
};
