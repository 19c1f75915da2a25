/*
 * Shares one texture per file name and has its file read ahead of use. The map keeps textures
 * alive until removeUnused() drops those that nothing else holds; loaded sheets hold theirs, and a
 * picture loaded by loadAsync() is held until get() next asks for it.
 */
#include "engine/TextureCache.h"

#include "engine/Json.h"
#include "engine/Texture.h"

namespace engine {

Ref<Texture> TextureCache::get(std::string_view file) {
    if (const auto cached = textures_.find(file); cached != textures_.end()) {
        std::erase(awaited_, cached->second);
        return cached->second;
    }
    const std::optional<std::string> path = files().find(file);
    if (!path) {
        logError("missing picture %s", std::string(file).c_str());
        return nullptr;
    }
    const auto texture = std::make_shared<Texture>(backend(), *path);
    // A weak reference, so a texture dropped before its turn is not read for nothing.
    backend().runAhead([wanted = std::weak_ptr(texture)] {
        if (const Ref<Texture> alive = wanted.lock()) {
            alive->bitmap();
        }
    });
    return textures_.emplace(file, texture).first->second;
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
    const std::vector<Ref<Texture>> pictures = file.ends_with(".plist") ? readSheet(file) : std::vector{get(file)};
    // Comes after the get() calls, which would take the pictures off this list again.
    awaited_.insert(awaited_.end(), pictures.begin(), pictures.end());
    auto decode = [pictures] {
        for (const Ref<Texture>& picture : pictures) {
            if (picture) {
                picture->bitmap();
            }
        }
    };
    auto finish = [cache = std::weak_ptr(lifeline_), done = std::move(done)] {
        if (done && !cache.expired()) {
            done();
        }
    };
    backend().runAsync(std::move(decode), std::move(finish));
}

void TextureCache::addSpriteFrames(std::string_view sheet) {
    if (!sheets_.contains(sheet)) {
        // A sheet that fails is kept too, with the pictures found so far, so it is not tried again
        // until it is removed.
        sheets_.emplace(sheet, readSheet(sheet));
    }
}

void TextureCache::removeSpriteFrames(std::string_view sheet) {
    sheets_.erase(std::string(sheet));
}

void TextureCache::removeUnused() {
    // A count of 1 is the map's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace engine
