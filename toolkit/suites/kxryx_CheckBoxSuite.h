// The check-box suite's entry functions and tables.
#pragma once

#include <ryx/RYXCheckBoxSuite.h>

#define ZEK_SUITE_LIST RYX_CHECK_BOX
#define ZEK_SUITE_NAME CheckBox
#include "toolkit/suites/kxryx_SuiteTables.h"
