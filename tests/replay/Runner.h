#pragma once

#include "replay/HeadlessGame.h"
#include "replay/Interpreter.h"

namespace replay {

/// Runs each launch of the script in a process of its own, so that it starts with fresh statics and can be killed.
/// Tells of a failure on stderr. A device without a data folder gets a temporary one.
bool run(const Script& script, Device device, const ShotFolder& shots);

} // namespace replay
