// The image suite's entry functions, its published tables, its slot table and each entry's
// neutral result, all from its master list.
#pragma once

#include <zek/ZEKImageSuite.h>

#define ZEK_SUITE_LIST ZEK_IMAGE
#define ZEK_SUITE_NAME Image
#include "handles/SuiteTables.h"
