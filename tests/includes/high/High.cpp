#include "high/High.h"
#include "low/Low.h"
#include "low/deeper/Deep.h"

#include <Answers.h>
#include <string>
