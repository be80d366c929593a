// The push-button suite's entry functions and tables.
#pragma once

#include <ryx/RYXPushButtonSuite.h>

#define ZEK_SUITE_LIST RYX_PUSH_BUTTON
#define ZEK_SUITE_NAME PushButton
#include "toolkit/suites/kxryx_SuiteTables.h"
