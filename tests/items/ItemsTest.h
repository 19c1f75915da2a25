#pragma once

#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/Progress.h"
#include "items/ItemListLayer.h"
#include "scene/GameScene.h"
#include "support/GameTest.h"

/// The play scene over an empty room. No scene runs until play().
class ItemsTest : public GameTest {
public:
    /// What the chapter's air conditioner cuts in to, in a play scene started after it is set.
    static inline GameScene::LayerFactory airconCutIn;

protected:
    static constexpr engine::Vec2 WINDOW_CENTER{320, 692};

    ItemsTest();
    ~ItemsTest() override;

    /// Starts the play scene with these items got, and waits until it takes input.
    void play(const std::vector<Items>& items = {});

    static ItemListLayer& bar();
    static Inventory& inventory() { return GameScene::current()->inventory(); }
    /// The shown slot that holds the item, or null.
    static engine::Node* slotOf(Items item);
    /// The topmost shown node of this name, or null.
    static engine::Node* shown(std::string_view name);
    static engine::Vec2 centerOf(const engine::Node& node);

    void tapSlot(Items item) { tap(centerOf(*slotOf(item))); }
    /// Opens the item's window, and waits until it has popped in.
    void lookAt(Items item);
    void closeWindow();
    void press(engine::Vec2 location);
    void move(engine::Vec2 location);
    void release();
    /// From the item's slot. The finger stays down.
    void dragTo(Items item, engine::Vec2 location);

private:
    engine::Vec2 finger_;
};
