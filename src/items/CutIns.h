#pragma once

#include "scene/GameScene.h"

/// The room close-ups that an item cuts in to. The application fills them in; an empty one is skipped.
struct CutIns {
    static inline GameScene::LayerFactory nightAircon;
    static inline GameScene::LayerFactory eveningAircon;
};
