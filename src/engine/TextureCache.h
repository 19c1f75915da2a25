#pragma once

#include "engine/Action.h"
#include "engine/Ref.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A named picture. Its pixels are read ahead where the backend has threads, and at the latest when it is drawn.
class Texture;

class TextureCache {
public:
    /// Null, with a line in the log, when there is no such picture.
    Ref<Texture> get(std::string_view file);
    /// Reads a picture, or all of a sheet, on another thread and keeps it until it is asked for.
    /// `done` runs in a later step.
    void loadAsync(std::string_view file, Callback done);
    /// Keeps the pictures of a sheet ready until they are removed.
    void addSpriteFrames(std::string_view sheet);
    void removeSpriteFrames(std::string_view sheet);
    /// Frees what no node shows and nothing keeps.
    void removeUnused();

private:
    std::vector<Ref<Texture>> readSheet(std::string_view sheet);

    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::map<std::string, std::vector<Ref<Texture>>, std::less<>> sheets_;
    /// Loaded in advance, and not asked for since.
    std::vector<Ref<Texture>> awaited_;
    /// Tells a load that finishes late whether the cache still lives.
    Ref<bool> lifeline_ = std::make_shared<bool>();
};

} // namespace engine
