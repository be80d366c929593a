// The radio group suite's entry functions, its published table, its slot table and each entry's
// neutral result, all from its master list.
#pragma once

#include <zek/ZEKRadioGroupSuite.h>

#define ZEK_SUITE_LIST ZEK_RADIO_GROUP
#define ZEK_SUITE_NAME RadioGroup
#include "handles/SuiteTables.h"
