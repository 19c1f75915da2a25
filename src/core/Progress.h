#pragma once

#include "core/Conditions.h"
#include "core/Items.h"

/// Whether the item has ever been picked up.
bool got(Items item);
bool used(Items item);
/// Got, and not yet used.
bool held(Items item);

bool done(Conditions condition);
/// Saves at once.
void complete(Conditions condition);
