#pragma once

#include "scene/BaseLayer.h"

/// A keypad that slides up from below. It keeps its entry, unless that is complete and not the host's passcode.
class KeyBoardLayer final : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "KeyBoardLayer.csb";

    static engine::Ref<KeyBoardLayer> create();

    void show();
    void close();
    const std::string& entry() const { return entry_; }

private:
    void init() override;
    static void setupButton(engine::Widget& key, engine::Callback pressed);

    engine::Node* keyPanel_ = nullptr;
    std::string entry_;
};
