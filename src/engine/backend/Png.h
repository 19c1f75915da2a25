#pragma once

#include "engine/backend/Picture.h"

namespace engine {

/// Null when the bytes are no PNG.
Ref<Pixels> decodePng(std::string_view bytes);
bool savePng(const Pixels& pixels, const std::string& path);

} // namespace engine
