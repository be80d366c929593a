// The item suite's entry functions and tables.
#pragma once

#include <ryx/RYXItemSuite.h>

#define ZEK_SUITE_LIST RYX_ITEM
#define ZEK_SUITE_NAME Item
#include "toolkit/suites/kxryx_SuiteTables.h"
