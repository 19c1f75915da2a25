#pragma once

#include "scene/BaseLayer.h"
#include "scene/MemoManager.h"

/// The play scene's menu. Its buttons work even while the touch lock is set.
class MenuLayer final : public BaseLayer {
public:
    static constexpr int TAG = 100;

    MenuLayer();
    ~MenuLayer() override;
    static engine::Ref<MenuLayer> create();

    void close();

private:
    void init() override;
    void setupButtons();
    void setupLanguage();
    void setWidgetEvent(std::string_view button, engine::Callback callback);

    MemoManager::Hold memoHold_;
    engine::Node& root_;
};
