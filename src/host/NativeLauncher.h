#pragma once

#include <string>

/// Everything that the game asks of its host.
namespace NativeLauncher {

void jumpUrl(const std::string& link);

/// The game has no banners: the show functions ask the host to hide them, too.
void showFooterBanner();
void showHeaderBanner();
void hideFooterBanner();
void hideHeaderBanner();

bool isTablet();
/// The height of the band at the top, and of that at the bottom, of the design area that the screen leaves out.
float getFrameOutHeight();

/// Lets the host lay its own view over the movie that has just started.
void createView(float duration);
/// Only while the player's setting allows it.
void vibration();
/// Tells vibration() where to find that setting.
void setVibrationSetting(bool (*isOn)());
void showReviewAlart();
void hideNavigationBar();

// What no host of this platform has.
constexpr bool isPhoneX() {
    return false;
}
constexpr float getVersion() {
    return 0;
}
inline void setupNotification() {}
inline void setupSDKs() {}
inline void requestIDFA() {}

} // namespace NativeLauncher
