/*
 * Pops the invitation up and puts it away again. init starts it transparent and lets
 * runAnimation(true) grow it in; the close button, or the picture where no link is set, calls
 * runAnimation(false), which records the closing and removes the layer.
 */
#include "frontend/LineAt.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "frontend/Lettering.h"
#include "host/NativeLauncher.h"
#include "host/Settings.h"

using namespace engine;

LineAt::LineAt()
    : frame_(addLayout("LineAt.csb").child(Constants::FrameLayer::FRAME)), close_(frame_.child<Widget>("close")) {}

void LineAt::init() {
    auto& image = frame_.child<ImageView>(Constants::FrameLayer::IMAGE);
    letter(image, "follow");
    frame_.setOpacity(0);
    setWidgetEvent(close_, [this] { runAnimation(false); });
    // A build without an account to follow still lets the invitation be put away.
    if (const std::string& link = host::settings().links.follow; link.empty()) {
        setWidgetEvent(image, [this] { runAnimation(false); });
    } else {
        // The link is copied into the callback, and following it neither closes the invitation nor
        // records it as closed.
        setWidgetEvent(image, [link] { NativeLauncher::jumpUrl(link); });
    }
    runAnimation(true);
}

void LineAt::runAnimation(bool show) {
    constexpr float SECONDS = 0.5f;
    constexpr float BOUNCE = 0.1f;
    const auto scaleTo = [](float seconds, float scale) { return act::easeInOut(act::scaleTo(seconds, scale)); };

    GameManager::getInstance()->createTouchBlockLayer(show ? SECONDS : SECONDS + 0.2f);
    close_.setTouchEnabled(show);
    if (show) {
        frame_.setScale(0);
        frame_.run(act::easeInOut(act::fadeIn(SECONDS)));
        frame_.run({scaleTo(SECONDS - BOUNCE, 1.2f), scaleTo(BOUNCE, 1)});
        return;
    }
    // Swelling for 0.1 s and shrinking for 0.4 s fills the same 0.5 s as the fade below, whose
    // last step saves before it removes the layer.
    frame_.run({scaleTo(BOUNCE, 1.2f), scaleTo(SECONDS - BOUNCE, 0)});
    frame_.run({act::easeInOut(act::fadeOut(SECONDS)), act::call([this] {
                    DataManager::getInstance()->saveLineAt();
                    removeFromParent();
                })});
}
