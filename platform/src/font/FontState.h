// The world's Font Manager globals.
#pragma once

#include "mac/MacTypes.h"

namespace font {

struct FontState {
  SInt16 sysFontFamily = 0;
  SInt16 sysFontSize = 12;
  SInt16 appFontID = 1;
  Fixed lastSpaceExtra = 0;
};

// The world's Font Manager globals.
FontState& State();

}  // namespace font
