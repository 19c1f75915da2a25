#pragma once

#include "core/Singleton.h"

/// From its creation on, loads the current stage's pictures in the background.
class TextureManager : public Singleton<TextureManager> {
public:
    void loadResource();

    int loadedCount = 0;

private:
    friend Singleton;
    TextureManager();

    void didLoadResource();
};
