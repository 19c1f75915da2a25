/*
 * Opens the memo pad on request: the first request builds it, and later ones find it by name and
 * show it again.
 */
#include "scene/MemoManager.h"

#include "scene/GameScene.h"
#include "scene/MemoLayer.h"

void MemoManager::show() const {
    constexpr int Z_ORDER = 200;

    GameScene* scene = GameScene::current();
    if (!enabled || holds_ > 0 || !scene) {
        return;
    }
    if (auto* pad = dynamic_cast<MemoLayer*>(scene->findChild(MemoLayer::NAME))) {
        pad->show();
    } else {
        scene->addChild(MemoLayer::create(), Z_ORDER);
    }
}
