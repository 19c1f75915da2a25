#pragma once

#include "engine/backend/Picture.h"

namespace engine {

/// Null when the bytes are no JPEG.
Ref<Pixels> decodeJpeg(std::string_view bytes);

} // namespace engine
