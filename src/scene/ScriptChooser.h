#pragma once

/// Asks the player which of the device language's two scripts to read (simplified or traditional characters), then goes
/// on to the title.
void showScriptChooser();
