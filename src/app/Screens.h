#pragma once

#include "scene/ObjectLayer.h"

/// Every close-up and mini-game by the name of its class, for replays and benchmarks.
namespace Screens {

/// Null for an unknown name.
engine::Ref<ObjectLayer> create(std::string_view name);
std::vector<std::string> names();

} // namespace Screens
