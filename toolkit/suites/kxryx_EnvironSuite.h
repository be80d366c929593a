// The environment suite's entry functions and tables.
#pragma once

#include <ryx/RYXEnvironSuite.h>

#define ZEK_SUITE_LIST RYX_ENVIRON
#define ZEK_SUITE_NAME Environ
#include "toolkit/suites/kxryx_SuiteTables.h"
