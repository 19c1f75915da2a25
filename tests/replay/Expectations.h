#pragma once

#include "core/Conditions.h"
#include "core/Items.h"
#include "replay/Game.h"
#include "replay/Script.h"

namespace replay {

// Each takes a number or a name.
Items readItem(Words& words);
Conditions readCondition(Words& words);

/// Reads what follows `expect [not]`. Of the sounds that were played, it hears those from `firstSound` on.
std::function<Finding()> readExpectation(Words& words, Game& game, std::size_t firstSound);

} // namespace replay
