#pragma once

#include "engine/backend/Handle.h"
#include "engine/backend/Picture.h"

#include <SDL.h>

namespace engine {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// A copy. Null for a null surface.
Ref<Pixels> toPixels(Surface surface);
/// A view, good while the pixels are.
Surface asSurface(const Pixels& pixels);

} // namespace engine
