// The tracker suite's entry functions and its published table.
#pragma once

#include <zek/ZEKTrackerSuite.h>

extern "C" {
#define ZEK_TRACKER_ENTRY_PROTOTYPE(Name, Result, Params, neutral) \
  Result ZEKTrackerSuite_##Name Params;
ZEK_TRACKER_V1(ZEK_TRACKER_ENTRY_PROTOTYPE)
#undef ZEK_TRACKER_ENTRY_PROTOTYPE
}

extern const ZEKTrackerSuite1 kZEKTrackerSuite1;
