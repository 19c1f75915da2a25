#pragma once

#include "engine/Action.h"
#include "engine/Ref.h"

#include <string_view>

namespace engine {

/// A named picture. Its pixels are read when it is first drawn.
class Texture;

class TextureCache {
public:
    /// Null, with a line in the log, when there is no such picture.
    Ref<Texture> get(std::string_view file);
    /// Reads a picture, or all of a sheet, on another thread and keeps it; `done` runs in a later step.
    void loadAsync(std::string_view file, Callback done);
    /// Keeps the pictures of a sheet ready until they are removed.
    void addSpriteFrames(std::string_view sheet);
    void removeSpriteFrames(std::string_view sheet);
    /// Frees what no node shows and nothing keeps.
    void removeUnused();
};

} // namespace engine
