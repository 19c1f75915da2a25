#pragma once

#include "scene/CloseUp.h"
#include "scene/GameScene.h"

/// The television on the TV board, which comes on once its DVD is in the player below.
class Television : public CloseUp {
protected:
    /// The drawer takes the television's place, so that backing out of it returns to the board. The engine keeps
    /// this close-up alive until the tap's callback has returned.
    template <class Drawer>
    void givesWayTo(std::string_view path) {
        onTap(path, [] {
            GameScene::current()->removeObjectLayer();
            push<Drawer>();
        });
    }
    /// True once, at the first look after the DVD went in, also when the game stopped before the screen came on.
    static bool comesOn(Items dvd, Conditions on) {
        if (!used(dvd) || done(on)) {
            return false;
        }
        complete(on);
        return true;
    }
};
