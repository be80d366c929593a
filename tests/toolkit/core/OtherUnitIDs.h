// An identifier made in a translation unit of its own.
#pragma once

#include "toolkit/core/ryx_ID.h"

RYX::ID OtherUnitModalWindowKey();
