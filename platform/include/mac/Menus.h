// Menus. Only the menu bar's height exists yet.
#pragma once

#include "mac/MacTypes.h"

short GetMBarHeight();
