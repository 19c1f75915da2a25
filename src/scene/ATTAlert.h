#pragma once

#include "scene/BaseLayer.h"

/// Explains the system's question about tracking before it is asked.
class ATTAlert final : public BaseLayer {
public:
    ATTAlert();
    static engine::Ref<ATTAlert> create();

    /// Adds the prompt to the current scene.
    void show();
    /// Starts the hand that points, again and again, at the answer.
    void action();

private:
    void init() override;
    void loadPictures(const std::string& language);
    void accept();

    engine::Node& frame_;
    engine::ImageView& image_;
    engine::ImageView& str1_;
    engine::ImageView& str2_;
    engine::Button& button_;
};
