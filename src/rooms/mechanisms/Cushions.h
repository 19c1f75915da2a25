#pragma once

#include "engine/Node.h"

#include <string_view>

/// A cushion that is moved aside in steps: its pictures "<cushion>1", "<cushion>2", ... under `view` start hidden,
/// and each tap shows the first that is still hidden. False once all show, when the tap does nothing.
bool moveCushion(engine::Node& view, std::string_view cushion);
