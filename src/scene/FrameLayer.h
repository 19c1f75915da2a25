#pragma once

#include "scene/BaseLayer.h"
#include "scene/SwipeHold.h"

/// The game's one message dialog. Its buttons work even while the touch lock is set.
class FrameLayer final : public BaseLayer {
public:
    enum class FrameType { NoButtons = 0, Ok = 1, YesNo = 2 };

    /// The icons.
    struct fileName {
        static constexpr const char* ESCAPE = "iconmonstr-handshake-6-240.png";
        static constexpr const char* HINT = "iconmonstr-light-bulb-18-240-2.png";
        static constexpr const char* WARNING = "iconmonstr-warning-3-240.png";
        static constexpr const char* CLEAR = "clear.png";
    };
    static constexpr const char* EN_OK = "";
    /// The name of the frame that tells that saves fail.
    static constexpr const char* SAVE_NOTICE = "saveNotice";

    FrameLayer(FrameType type, std::string_view message, std::string_view imageFile);
    /// Not yet on screen. Without an icon the frame has no border around one either.
    static engine::Ref<FrameLayer> createWithText(FrameType type, std::string_view message,
                                                  std::string_view imageFile = {});

    /// Adds the frame to the current scene.
    void show();
    void close();
    /// Yes, or OK, runs the callback and then closes the frame.
    void setTouchEvent(engine::Callback callback);
    /// No runs the callback, and leaves it to close the frame.
    void setTouchEventNo(engine::Callback callback);

    engine::Node* const frameNode;
    engine::Button* const yesButton;
    engine::Button* const noButton;
    engine::Button* const closeButton;

private:
    static void setWidgetEvent(engine::Button& button, engine::Callback callback);
    void createButtons();
    void setup(FrameType type);
    void hiddenButtons();
    void hiddenNoButton();
    void setMessage(std::string_view message);
    /// Whether the message has Japanese lettering.
    bool showLettering(std::string_view message);

    SwipeHold swipeHold_;
    engine::Text& messageText_;
};
