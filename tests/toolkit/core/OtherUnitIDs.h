// Identifiers made during the static initialisation of a translation unit of their own.
#pragma once

#include "toolkit/core/ryx_ID.h"

RYX::ID OtherUnitModalWindowKey();
RYX::ID OtherUnitTitleKey();
