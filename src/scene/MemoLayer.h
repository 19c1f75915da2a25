#pragma once

#include "engine/EditBox.h"
#include "scene/BaseLayer.h"
#include "scene/MemoManager.h"
#include "scene/SwipeHold.h"

namespace engine {
class DrawNode;
}

/// A sheet to draw and type on, which slides in over the room. It keeps its notes as long as the play scene lasts.
class MemoLayer final : public BaseLayer, private engine::EditBoxDelegate {
public:
    static constexpr const char* NAME = "MemoLayer";

    MemoLayer();
    ~MemoLayer() override;
    /// Slides in at once. Needs the play scene.
    static engine::Ref<MemoLayer> create();

    void show();
    void close();
    /// Takes back the last stroke.
    void remove();
    void removeAll();

    bool hitTest(engine::Vec2 /*location*/) const override { return true; }
    void onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    /// Keeps to the play scene's bars, which move when the window is resized.
    void update(float seconds) override;

private:
    void init() override;
    void setupToolBar();
    void createEditBox();
    void slide(float distance, engine::Opacity opacity, engine::Callback arrived);
    engine::Vec2 onSheet(const engine::Touch& touch) const;
    engine::DrawNode& currentStroke();

    void editBoxEditingDidBegin(engine::EditBox& box) override;
    void editBoxEditingDidEnd(engine::EditBox& box) override;

    engine::Node& root_;
    engine::Node& sheet_;
    engine::Node& toolBar_;
    engine::Text& note_;
    engine::Node& typingOverlay_;
    engine::EditBox* editBox_ = nullptr;

    float penRadius_;
    std::vector<engine::DrawNode*> strokes_;
    /// What the finger is drawing, once it has left ink.
    engine::DrawNode* stroke_ = nullptr;
    /// Where the finger was last, unless its touch only ends the typing.
    std::optional<engine::Vec2> pen_;
    bool typing_ = false;

    std::optional<SwipeHold> swipeHold_;
    std::optional<MemoManager::Hold> memoHold_;
};
