// The image suite's entry functions and tables.
#pragma once

#include <ryx/RYXImageSuite.h>

#define ZEK_SUITE_LIST RYX_IMAGE
#define ZEK_SUITE_NAME Image
#include "toolkit/suites/kxryx_SuiteTables.h"
