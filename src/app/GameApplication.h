/*
 * Lets the engine tell the game of its launch and its trips to the background.
 */
#pragma once

#include "engine/Director.h"

class GameApplication : public engine::Application {
public:
    void applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
