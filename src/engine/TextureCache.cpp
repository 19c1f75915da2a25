#include "engine/TextureCache.h"

#include "engine/Json.h"
#include "engine/Texture.h"

namespace engine {

Ref<Texture> TextureCache::get(std::string_view file) {
    if (const auto cached = textures_.find(file); cached != textures_.end()) {
        return cached->second;
    }
    const std::optional<std::string> path = files().find(file);
    if (!path) {
        logError("missing picture %s", std::string(file).c_str());
        return nullptr;
    }
    return textures_.emplace(file, std::make_shared<Texture>(*path)).first->second;
}

std::vector<Ref<Texture>> TextureCache::readSheet(std::string_view sheet) {
    std::vector<Ref<Texture>> pictures;
    try {
        readJson("sheet", sheet, [&](const Json& names) {
            for (const Json& name : names) {
                pictures.push_back(get(name.get<std::string>()));
            }
        });
    } catch (const Error& error) {
        logError("%s", error.what());
    }
    return pictures;
}

void TextureCache::loadAsync(std::string_view file, Callback done) {
    struct Load {
        Ref<Texture> texture;
        Ref<Bitmap> bitmap;
    };
    const auto loads = std::make_shared<std::vector<Load>>();
    for (const Ref<Texture>& texture : file.ends_with(".plist") ? readSheet(file) : std::vector{get(file)}) {
        if (texture && !texture->isLoaded()) {
            loads->push_back({texture});
        }
    }
    auto decode = [loads, &decoder = backend()] {
        for (Load& load : *loads) {
            load.bitmap = decoder.decodeImage(load.texture->path());
        }
    };
    auto finish = [loads, cache = std::weak_ptr(lifeline_), done = std::move(done)] {
        if (cache.expired()) {
            return;
        }
        for (Load& load : std::exchange(*loads, {})) {
            if (!load.texture->isLoaded()) {
                load.texture->setBitmap(std::move(load.bitmap));
            }
        }
        if (done) {
            done();
        }
    };
    backend().runAsync(std::move(decode), std::move(finish));
}

void TextureCache::addSpriteFrames(std::string_view sheet) {
    if (!sheets_.contains(sheet)) {
        sheets_.emplace(sheet, readSheet(sheet));
    }
}

void TextureCache::removeSpriteFrames(std::string_view sheet) {
    sheets_.erase(std::string(sheet));
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace engine
