#pragma once

#include "core/Sentences.h"
#include "scene/BaseLayer.h"
#include "scene/SwipeHold.h"

/// Pages of advice over the darkened play scene, turned by a tap. When it leaves, the player has the controls.
class GuideLayer : public BaseLayer {
public:
    ~GuideLayer() override;

    bool hitTest(engine::Vec2 /*location*/) const override { return true; }

protected:
    /// The pages have consecutive sentences.
    GuideLayer(std::string_view layout, std::initializer_list<std::string_view> pageNames, Sentences firstPage);
    void init() override;

    engine::Node& root() const { return root_; }
    void leave();
    virtual void onLeft() {}

private:
    void localize();
    void turnPage();

    SwipeHold swipeHold_;
    engine::Node& root_;
    std::vector<engine::Node*> pages_;
    Sentences firstPage_;
    std::size_t pageIndex_ = 0;
};
