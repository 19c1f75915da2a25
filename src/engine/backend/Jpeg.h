#pragma once

#include "engine/backend/Picture.h"

namespace engine {

/// Null when the bytes are no JPEG. The large pictures are, and this spares them the copy that SDL_image would make.
Ref<Pixels> decodeJpeg(std::string_view bytes);

} // namespace engine
