#pragma once

#include "rooms/common/DrawerSet.h"

/// One of the two pull-out cabinets under the washbasin.
class WashbasinCabinet : public DrawerSet {
protected:
    WashbasinCabinet() : DrawerSet(0.9188f, 1.08f) {}
};
