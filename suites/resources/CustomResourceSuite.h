// The custom resource suite's entry functions, its published tables, its slot table and each
// entry's neutral result, all from its master list.
#pragma once

#include <zek/ZEKCustomResourceSuite.h>

#define ZEK_SUITE_LIST ZEK_CUSTOM_RESOURCE
#define ZEK_SUITE_NAME CustomResource
#include "handles/SuiteTables.h"
