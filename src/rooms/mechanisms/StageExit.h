#pragma once

#include "core/Conditions.h"
#include "engine/Node.h"

/// Records that the stage is left, and draws into the view while the picture and the music fade. `after` seconds later
/// a new play scene opens the next stage, or `beyond` runs in the dark, once the stage has been put away.
void leaveStage(Conditions left, engine::Node& view, float zoom, engine::Callback beyond = {}, float after = 6);
