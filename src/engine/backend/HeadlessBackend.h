#pragma once

#include "engine/backend/CommonBackend.h"
#include "engine/backend/Prescaled.h"
#include "engine/backend/Redraw.h"
#include "engine/backend/SilentAudio.h"
#include "engine/backend/SoftLayers.h"

namespace engine {

/// No window, sound, threads or real clock: the same calls always give the same game.
class HeadlessBackend : public CommonBackend {
public:
    struct MessageBox {
        std::string title;
        std::string message;
    };

    explicit HeadlessBackend(Size viewSize = {640, 1136}, Language language = Language::English);

    Size viewSize() const override { return viewSize_; }
    Language language() const override { return language_; }
    /// Starts at the same moment in every run, and keeps pace with the steps.
    std::int64_t wallClock() const override;
    void keepScreenOn() override {}
    void showMessageBox(const std::string& title, const std::string& message) override;
    void setTextInput(std::optional<Rect> box) override { textInput_ = box; }
    SilentAudio& audio() override { return audio_; }
    /// Long and other work is done in the next poll(), and never asked to stop.
    void runLong(std::function<void(const std::stop_token&)> work, std::function<void()> done) override;
    void runAsync(std::function<void()> work, std::function<void()> done) override;
    void poll() override;

    const std::vector<MessageBox>& messageBoxes() const { return messageBoxes_; }
    bool isTakingText() const override { return textInput_.has_value(); }
    /// What a window would show, one pixel to a design unit unless scaled.
    Pixels render(const DrawList& frame, const Rect& visibleRect, float scale = 1);
    /// The same picture, drawn as a window draws it: over the last one that this drew, only where they differ.
    const Pixels& redraw(const DrawList& frame, const Rect& visibleRect, float scale = 1);
    /// Whether the last redraw() drew all of it.
    bool redrewWhole() const { return redrewWhole_; }
    /// Writes render() as a PNG, or throws an Error.
    void screenshot(const DrawList& frame, const Rect& visibleRect, const std::string& path);

private:
    Size viewSize_;
    Language language_;
    std::int64_t polls_ = 0;
    SilentAudio audio_;
    std::vector<std::function<void()>> pending_;
    std::vector<MessageBox> messageBoxes_;
    std::optional<Rect> textInput_;
    SoftLayers softLayers_;
    Redraw redraw_;
    Prescaled prescaled_;
    Pixels redrawn_;
    bool redrewWhole_ = false;
};

} // namespace engine
