// The identifier suite's entry functions and tables.
#pragma once

#include <ryx/RYXIDSuite.h>

#define ZEK_SUITE_LIST RYX_ID
#define ZEK_SUITE_NAME ID
#include "toolkit/suites/kxryx_SuiteTables.h"
