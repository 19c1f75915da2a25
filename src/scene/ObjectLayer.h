#pragma once

#include "core/Items.h"
#include "scene/BaseLayer.h"

namespace engine {
struct Contact;
}

/// Anything on the play scene's stack: a room, a close-up, an opening or a mini-game.
class ObjectLayer : public BaseLayer {
public:
    enum class Direction { Front, Right, Back, Left };
    /// Decides which buttons and swipes the play scene offers.
    enum class Role { CloseUp, Room, TutorialRoom, Opening, MiniGame, Backdrop };

    /// A picture's lower edge, in design coordinates.
    static constexpr float PICTURE_Y = 200;

    explicit ObjectLayer(engine::Rect rect = {0, 0, 640, 736});

    virtual Role role() const { return Role::CloseUp; }
    virtual bool entersSilently() const { return false; }

    /// Makes the pictures agree with the progress. Runs when the layer is built and whenever it is uncovered.
    virtual void loadLayer() {}
    /// Whether the selected item can be used here, under the finger.
    virtual bool canMix() { return false; }
    /// Uses the item that canMix() has accepted.
    virtual void mix() {}
    /// The play scene pops the layer inside the continuation, which has to run at once.
    virtual void close(const engine::Callback& continuation);
    /// Chooses the strips above and below the picture again, for a screen of another height.
    virtual void fitStrips() {}
    virtual void onContactBegin(const engine::Contact& /*contact*/) {}
    /// Whether the layer has help of its own, which incentive() gives in place of the story's hint.
    virtual bool canShowHint() const { return false; }
    virtual void incentive() {}

    void switchThePoint(Direction direction);
    /// Shows that wall at once, with no turn.
    void face(Direction direction);
    Direction getCurrentDirection() const { return static_cast<Direction>(currentDirection_); }

    void touch(engine::Vec2 point) override { storeTouch(point); }
    void touchMoved(engine::Vec2 point) override { storeTouch(point); }
    void touchEnded(engine::Vec2 point) override { storeTouch(point); }

    /// True when the bar is full, after telling the player so: then a pick-up takes nothing.
    static bool warnIfInventoryFull();
    /// The message that the bar is full, which a pick-up shows, and an item given meanwhile, which waits for a slot.
    static void sayInventoryFull();
    /// Takes the item into the bar, unless it is full. Whether it has been taken.
    static bool pickUp(Items type);

protected:
    static void touchBlock(float seconds);
    static void showNextLayer(engine::Ref<ObjectLayer> layer);

    /// A tap on the widget picks the item up. It fades out first, and `beforeAdding` shares the item's save.
    static void setItemEvent(Items type, engine::Widget& widget, engine::Callback beforeAdding = {});
    static void setBonusGameItem(Items location, engine::Widget& widget);
    /// True for a tap. During a drag from the inventory bar, whether the finger is on the widget.
    static bool isFingerOnTarget(const engine::Node& widget);

    /// Sets the decorations "1" and "2" of `rootNode` afloat.
    void show();
    /// Fills the screen above and below each view with the strips of this name, or with black.
    void adjusumentBarSize(std::string_view name);
    /// Whether the screen is so tall that the strips of a view at this scale show past the bars.
    static bool showsStrips(float viewScale = 1);
    /// False when the texture archive has no such strip.
    static bool loadStrip(engine::ImageView& strip, const std::string& name);

    std::vector<engine::Widget*> views;
    /// Seconds since the last input on a lock.
    float idleTime = 0;
    /// The last touch, from the picture's lower left corner.
    engine::Vec2 touchLocation;
    engine::Node* rootNode = nullptr;

private:
    void storeTouch(engine::Vec2 point) { touchLocation = {point.x, point.y - PICTURE_Y}; }

    std::size_t currentDirection_ = 0;
};
