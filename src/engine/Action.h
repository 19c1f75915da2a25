#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace engine {

class Node;
using Callback = std::function<void()>;

/// What happens to a node over time. A value: it can be kept, copied and run on any number of nodes.
class Action {
public:
    struct Timeline;

    explicit Action(Ref<const Timeline> timeline);
    /// One after the other.
    Action(std::initializer_list<Action> steps);
    Action(const Action& other);
    Action& operator=(const Action& other);
    ~Action();

    const Timeline& timeline() const { return *timeline_; }

private:
    Ref<const Timeline> timeline_;
};

namespace act {

Action delay(float seconds);
Action call(Callback callback);
Action removeSelf();

// Each starts from what the node has at that moment, and ends exactly on its target.
Action fadeTo(float seconds, Opacity opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);

Action sequence(const std::vector<Action>& steps);
Action together(const std::vector<Action>& actions);
Action repeat(const Action& action, int times);
/// Cannot be a step of another action.
Action forever(const Action& action);

Action easeIn(const Action& action, float rate = 2);
Action easeOut(const Action& action, float rate = 2);
Action easeInOut(const Action& action, float rate = 2);

} // namespace act
} // namespace engine
