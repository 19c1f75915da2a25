#pragma once

// What the host may ask of the game, named after the host's package, class and method.
// Call them on the game's thread, while the director lives.
extern "C" {

/// Logs the text.
void tressolin_AppActivity_executeCpp(const char* text);
/// The help that the menu's hint button gives.
void tressolin_AppActivity_provideIncentive();
/// Tells the player that a video could not be fetched.
void tressolin_AppActivity_showFrameLayer();
/// Skips the intro movie.
void tressolin_AppActivity_stopVideo();
/// Opens a message box with this title.
void tressolin_AppActivity_showAlert(const char* title);
/// Whether the device's language is the one that the game was lettered in.
bool tressolin_AppActivity_isJapan();
/// The host's consent step has finished.
void tressolin_AdManager_finishPersonalized();
}
