#pragma once

/// Fills the tables through which the lower layers of the game reach the higher ones.
void wireGame();
