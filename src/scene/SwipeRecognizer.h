#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <optional>

/// Makes swipes of the play scene's touches: a level one turns to the wall beside, a downward one goes back. A touch
/// makes one swipe at most.
class SwipeRecognizer {
public:
    enum class Swipe { None, TurnLeft, TurnRight, Back };
    /// What the scene offers at this moment. `back` is asked only of a downward swipe.
    struct Offers {
        bool turnLeft;
        bool turnRight;
        std::function<bool()> back;
    };

    /// False while any SwipeHold exists.
    static bool canSwipe();

    void began(engine::Vec2 point) { start_ = point; }
    /// No swipe comes of the rest of this touch.
    void cancel() { start_.reset(); }
    /// What a move to `point` makes of the touch. Only a move inside the band counts; on its right edge, one to the
    /// left also asks for the memo pad.
    Swipe moved(engine::Vec2 point, bool inBand, const Offers& offers);

private:
    /// Where the touch began, while it may still become a swipe.
    std::optional<engine::Vec2> start_;
};
