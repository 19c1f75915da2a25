/*
 * Passes the game's requests to the host through host::call(), so without a matching definition
 * isTablet() is false and getFrameOutHeight() is 0. Only vibration() decides something itself, by
 * the function that setVibrationSetting() has stored.
 */
#include "host/NativeLauncher.h"

#include "host/Host.h"

namespace NativeLauncher {
namespace {

constexpr float VIBRATION_SECONDS = 0.05f;

bool (*isVibrationOn)() = nullptr;

} // namespace

void jumpUrl(const std::string& link) {
    host::call(host::JUMP_URL, link);
}

void showFooterBanner() {
    hideFooterBanner();
}

void showHeaderBanner() {
    hideHeaderBanner();
}

void hideFooterBanner() {
    host::call(host::HIDE_FOOTER_BANNER);
}

void hideHeaderBanner() {
    host::call(host::HIDE_HEADER_BANNER);
}

bool isTablet() {
    return host::call(host::IS_TABLET);
}

float getFrameOutHeight() {
    return host::call(host::GET_FRAME_OUT_HEIGHT);
}

void createView(float duration) {
    host::call(host::CREATE_VIEW, duration);
}

void vibration() {
    // Until a setting is registered the pointer is null and nothing vibrates. It is asked on each
    // call, so a changed setting counts at once.
    if (isVibrationOn && isVibrationOn()) {
        host::call(host::VIBRATION, VIBRATION_SECONDS);
    }
}

void setVibrationSetting(bool (*isOn)()) {
    isVibrationOn = isOn;
}

void showReviewAlart() {
    host::call(host::SHOW_REVIEW_ALART);
}

void hideNavigationBar() {
    host::call(host::HIDE_NAVIGATION_BAR);
}

} // namespace NativeLauncher
