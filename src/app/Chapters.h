#pragma once

#include "core/ProgressManager.h"
#include "core/SoundManager.h"
#include "scene/GameScene.h"

/// The stages of the story, in its order: what the play scene shows of each.
std::vector<GameScene::Chapter> chapters();
/// What each chapter plays, for the sound's stage rule.
std::vector<StageMusic> stageMusic(const std::vector<GameScene::Chapter>& chapters);
