#pragma once

/// Asks the player of a Chinese device for simplified or traditional characters, then goes on to the title.
void showScriptChooser();
