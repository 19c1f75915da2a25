#pragma once

#include "core/Sentences.h"
#include "scene/BaseLayer.h"

/// The switches for music, effects and vibration. Each is stored as it is flipped.
class SettingLayer final : public BaseLayer {
public:
    static engine::Ref<SettingLayer> create();

private:
    void init() override;
    static void setupButton(engine::Widget& widget, Sentences label);
    static void toggle(engine::Widget& widget);
    // A setting goes by the name of its switch.
    static bool getFlg(std::string_view name);
    static void setFlg(std::string_view name);
};
