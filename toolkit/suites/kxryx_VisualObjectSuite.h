// The visual-object suite's entry functions and tables.
#pragma once

#include <ryx/RYXVisualObjectSuite.h>

#define ZEK_SUITE_LIST RYX_VISUAL_OBJECT
#define ZEK_SUITE_NAME VisualObject
#include "toolkit/suites/kxryx_SuiteTables.h"
