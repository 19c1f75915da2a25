#pragma once
#include "middle/Middle.h"
