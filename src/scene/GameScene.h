#pragma once

#include "core/Conditions.h"
#include "scene/HeaderBars.h"
#include "scene/LayerStack.h"
#include "scene/PlayBars.h"
#include "scene/StoryLine.h"
#include "scene/SwipeRecognizer.h"

#include <optional>
#include <vector>

/// The play scene: the stack of open layers, the bars over it, and the swipes that move through it, and the story's
/// chapters, each a part of its own; the scene starts play and passes touches on.
class GameScene final : public PlayScene {
public:
    using LayerFactory = StoryLine::LayerFactory;
    using Chapter = StoryLine::Chapter;

    /// What the scene shows that is built on top of it. The application fills it in.
    struct Cast {
        std::function<engine::Ref<InventoryBar>(Inventory&)> inventoryBar;
        std::function<engine::Ref<BonusCounter>()> bonusCounter;
        std::function<engine::Ref<engine::Node>(const Hint&)> hintWindow;
        LayerFactory tutorialRoom;
        /// In the order of the story; at least one.
        std::vector<Chapter> chapters;
    };

    explicit GameScene(Cast cast);
    ~GameScene() override;
    static engine::Ref<GameScene> create(Cast cast);

    /// Null outside the play scene.
    static GameScene* current();
    /// False while any SwipeHold exists.
    static bool canSwipe() { return SwipeRecognizer::canSwipe(); }

    // The stack. Only the top layer is shown, and the bottom one is never removed.

    void addObjectLayer(engine::Ref<ObjectLayer> layer);
    void removeObjectLayer(int count = 1);
    /// Closes every layer and opens this room in their place: a chapter's second room, or its first one again, built
    /// anew, facing that wall. A room under another would keep all its pictures.
    void changeRoom(LayerFactory room, ObjectLayer::Direction facing = ObjectLayer::Direction::Front);
    /// The room at this place in the chapter's row: its first one, or another that a door leads to.
    const LayerFactory& chapterRoom(std::size_t place = 0) const { return story_.current().rooms.at(place); }
    /// The chapter's row, for what differs between chapters.
    const Chapter& chapter() const { return story_.current(); }
    /// The row of the chapter that an item or a step belongs to, or null.
    const Chapter* chapterOf(StoryStage stage) const { return story_.chapterOf(stage); }
    const std::vector<engine::Ref<ObjectLayer>>& getObjectLayers() const { return stack_->layers(); }
    /// Null until the tutorial's offer has been answered.
    ObjectLayer* getCurrentObjectLayer() const { return stack_->top(); }
    /// For a stage's exit, once the screen is black: its layers go at once, and their pictures with them, so that
    /// they are freed before the next stage's are read. Nothing may touch the stack afterwards.
    void putStageAway();
    /// The last chapter's end, which its last find tells: the room goes under the white, and the clear scene comes.
    void endStory();

    // The bars.

    void setBtnVisble(const ObjectLayer& top) { bars_->setBtnVisble(top); }
    void setBtnVisble(bool left, bool right, bool back) { bars_->setBtnVisble(left, right, back); }
    void showButtons() { bars_->setVisible(true); }
    void hiddenButtons() { bars_->setVisible(false); }
    void setTouchBlockEnabled(bool backEnabled) { bars_->setTouchBlockEnabled(backEnabled); }

    engine::Node& header() const { return bars_->header(); }
    engine::Node& footer() const { return bars_->footer(); }
    engine::Node& layerNode() const { return stack_->node(); }
    engine::Node& itemViewNode() const { return *itemViewNode_; }
    engine::Node& touchBlockNode() const { return *touchBlockNode_; }
    engine::ImageView& whiteImage() const { return *whiteImage_; }
    engine::Widget& leftButton() const { return bars_->leftButton(); }
    engine::Widget& rightButton() const { return bars_->rightButton(); }
    engine::Widget& backButton() const { return bars_->backButton(); }
    InventoryBar& getItemListLayer() const { return *itemListLayer_; }
    BonusCounter& getBonusListLayer() const { return *bonusListLayer_; }

    /// Stores the play time and the count of taps.
    void save() const;
    void resetCounters();

    void onContactBegin(const engine::Contact& contact);
    bool canHelpGame() const;
    void helpGame();
    void showHint(const Hint& hint);

    void touch(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchEnded(engine::Vec2 point) override;
    void update(float seconds) override;

private:
    void init() override;
    void findNodes(engine::Node& layout);
    void setupButtons();
    void setTouchEvent();

    void setupDefaultRoom();
    void showFrameLayer();
    void setupTutorial();
    /// The opening that is due, or null.
    engine::Ref<ObjectLayer> getOpening() const;
    /// Whether an opening is due.
    bool getFlg() const { return story_.dueOpening() != nullptr; }
    void setVisibleAds();
    void beginPlay();
    /// The switching sound of a layer that comes on top, unless it comes silently.
    void announce(const ObjectLayer& layer);

    void turn(ObjectLayer::Direction direction);
    void goBack();
    bool canSwipeBack() const;

    Cast cast_;
    StoryLine story_;
    std::optional<LayerStack> stack_;
    std::optional<PlayBars> bars_;
    SwipeRecognizer swipes_;
    int playTime_ = 0;
    int touchCount_ = 0;

    engine::Node* itemViewNode_ = nullptr;
    engine::Node* touchBlockNode_ = nullptr;
    engine::ImageView* whiteImage_ = nullptr;
    engine::ImageView* backGroundImage_ = nullptr;
    InventoryBar* itemListLayer_ = nullptr;
    BonusCounter* bonusListLayer_ = nullptr;
};
