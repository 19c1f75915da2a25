#pragma once

#include "core/Conditions.h"
#include "scene/HeaderBars.h"
#include "scene/ObjectLayer.h"

#include <optional>
#include <vector>

/// The play scene: the stack of open layers, the bars over it, and the swipes that move through it.
class GameScene final : public PlayScene {
public:
    using LayerFactory = std::function<engine::Ref<ObjectLayer>()>;

    /// A stage of the story. Each begins when the one before it ends.
    struct Chapter {
        /// None for the last.
        std::optional<Conditions> endedBy;
        const char* sky;
        LayerFactory room;
        /// Shown once the chapter has begun, until the condition says that it has been seen.
        struct Opening {
            LayerFactory layer;
            Conditions seen;
        };
        std::optional<Opening> opening;
        /// Shows how to move when the chapter starts, until the condition says that it has been shown.
        std::optional<Conditions> howToMoveShown;
    };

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
    static bool canSwipe();

    // The stack. Only the top layer is shown, and the bottom one is never removed.

    void addObjectLayer(engine::Ref<ObjectLayer> layer);
    void removeObjectLayer(int count = 1);
    const std::vector<engine::Ref<ObjectLayer>>& getObjectLayers() const { return objectLayers_; }
    /// Null until the tutorial's offer has been answered.
    ObjectLayer* getCurrentObjectLayer() const;

    // The bars.

    void setBtnVisble(const ObjectLayer& top);
    void setBtnVisble(bool left, bool right, bool back);
    void showButtons() override { setBarsVisible(true); }
    void hiddenButtons() override { setBarsVisible(false); }
    void setTouchBlockEnabled(bool backEnabled) override;

    engine::Node& header() const { return *header_; }
    engine::Node& footer() const { return *footer_; }
    engine::Node& layerNode() const { return *layerNode_; }
    engine::Node& itemViewNode() const { return *itemViewNode_; }
    engine::Node& touchBlockNode() const { return *touchBlockNode_; }
    engine::ImageView& whiteImage() const { return *whiteImage_; }
    engine::Widget& leftButton() const { return *leftButton_; }
    engine::Widget& rightButton() const { return *rightButton_; }
    engine::Widget& backButton() const { return *backButton_; }
    InventoryBar& getItemListLayer() const { return *itemListLayer_; }
    BonusCounter& getBonusListLayer() const { return *bonusListLayer_; }

    /// Stores the play time and the count of taps.
    void save() const;
    void resetCounters();

    void onContactBegin(const engine::Contact& contact) override;
    bool canHelpGame() const override;
    void helpGame() override;
    void showHint(const Hint& hint) override;

    void touch(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchEnded(engine::Vec2 point) override;
    void update(float seconds) override;

private:
    void init() override;
    void findNodes(engine::Node& layout);
    void setupButtons();
    void adjusumentBarSize();
    void setTouchEvent();
    void setBarsVisible(bool visible);

    void setupDefaultRoom();
    void showFrameLayer();
    void setupTutorial();
    /// The opening that is due, or null.
    engine::Ref<ObjectLayer> getOpening() const;
    /// Whether an opening is due.
    bool getFlg() const;
    bool hasBegun(std::size_t chapter) const;
    /// The chapter that has begun last.
    const Chapter& currentChapter() const;
    /// The chapter whose opening is due.
    std::optional<std::size_t> dueOpening() const;
    void setVisibleAds();
    void beginPlay();

    void popObjectLayer();
    void turn(ObjectLayer::Direction direction);
    void swipe(engine::Vec2 travel);
    bool canSwipeBack() const;

    Cast cast_;
    std::vector<engine::Ref<ObjectLayer>> objectLayers_;
    /// Where the touch began, while it may still become a swipe.
    std::optional<engine::Vec2> swipeStart_;
    int playTime_ = 0;
    int touchCount_ = 0;
    /// The frame-out height that the bars were placed for.
    float frameOut_ = 0;

    engine::Node* header_ = nullptr;
    engine::Node* footer_ = nullptr;
    engine::Node* layerNode_ = nullptr;
    engine::Node* itemViewNode_ = nullptr;
    engine::Node* touchBlockNode_ = nullptr;
    engine::Widget* touchBlockPanel_ = nullptr;
    engine::ImageView* whiteImage_ = nullptr;
    engine::ImageView* backGroundImage_ = nullptr;
    engine::Widget* leftButton_ = nullptr;
    engine::Widget* rightButton_ = nullptr;
    engine::Widget* backButton_ = nullptr;
    InventoryBar* itemListLayer_ = nullptr;
    BonusCounter* bonusListLayer_ = nullptr;
};
