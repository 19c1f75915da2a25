#pragma once

#include "core/SentenceManager.h"
#include "engine/Widget.h"

/// Shows the picture whose name is the prefix and the language's key.
inline void letter(engine::ImageView& image, const std::string& prefix) {
    image.loadTexture(prefix + SentenceManager::getInstance()->getKey() + ".png");
}
