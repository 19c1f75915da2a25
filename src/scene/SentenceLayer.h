#pragma once

#include "scene/BaseLayer.h"

class PageLayer;

/// A dark band in which a narration is typed out page by page. Above an opening, it turns that one's pictures too.
class SentenceLayer final : public BaseLayer {
public:
    SentenceLayer(std::string_view text, std::string_view separator);
    /// The separator parts the pages.
    static engine::Ref<SentenceLayer> createWithText(std::string_view text, std::string_view separator);

    using BaseLayer::onTouchBegan;
    /// The window's owner passes each tap on.
    void onTouchBegan();
    void readAgain();
    void close();
    void update(float seconds) override;

private:
    engine::Button& createButton(engine::Vec2 position, std::string_view title);
    void setText(std::string_view text, std::string_view separator);
    void waitForTap(float blinkOutSeconds);
    void turnPage();
    void finish();
    void runSlideAnimation();

    float typingInterval_;
    engine::Button* nextMarker_ = nullptr;
    engine::Button* closeButton_ = nullptr;
    engine::Button* readAgainButton_ = nullptr;
    std::vector<PageLayer*> pages_;
    /// Past the last page once that has been faded out.
    std::size_t pageIndex_ = 0;
};
