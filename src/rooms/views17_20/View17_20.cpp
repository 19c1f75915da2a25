#include "rooms/views17_20/View17_20.h"
