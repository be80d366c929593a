// The version suite's entry functions and tables.
#pragma once

#include <ryx/RYXVersionSuite.h>

#define ZEK_SUITE_LIST RYX_VERSION
#define ZEK_SUITE_NAME Version
#include "toolkit/suites/kxryx_SuiteTables.h"
