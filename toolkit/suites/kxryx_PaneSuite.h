// The pane suite's entry functions and tables.
#pragma once

#include <ryx/RYXPaneSuite.h>

#define ZEK_SUITE_LIST RYX_PANE
#define ZEK_SUITE_NAME Pane
#include "toolkit/suites/kxryx_SuiteTables.h"
