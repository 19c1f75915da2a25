/*
 * Queues two sprite sheets for the current stage, such as 5 and 6 for stage 3, and counts the
 * callbacks as they arrive. A stage below 1 loads nothing.
 */
#include "core/TextureManager.h"

#include "core/GameManager.h"
#include "engine/Director.h"
#include "engine/Log.h"

TextureManager::TextureManager() {
    loadResource();
}

void TextureManager::loadResource() {
    const int stage = GameManager::getInstance()->getStage();
    if (stage < 1) {
        return;
    }
    for (const int sheet : {2 * stage - 1, 2 * stage}) {
        engine::textures().loadAsync("SpriteSheet" + std::to_string(sheet) + ".plist", [this] { didLoadResource(); });
    }
    engine::log("%d 読み込みました", stage);
}

void TextureManager::didLoadResource() {
    engine::log("%d", ++loadedCount);
}
