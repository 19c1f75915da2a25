#pragma once

#include "engine/Backend.h"

#include <cstdint>
#include <vector>

namespace engine {

/// The sound of an audio or movie file as interleaved stereo, without the encoder's padding, so that it loops
/// cleanly. Empty when there is none, and, with a logged error, when it lasts longer than any sound of the game ought
/// to. May be called from any thread.
std::vector<std::int16_t> decodeSound(const std::string& path, int sampleRate);

/// Null when the file is no movie, and, with a logged error, when its frames are far larger than the game's.
std::unique_ptr<Movie> openMovieFile(const std::string& path, Audio& audio);

} // namespace engine
