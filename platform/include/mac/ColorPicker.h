// The colour picker: the scripted answer decides whether the user accepted and which colour.
#pragma once

#include "mac/MacTypes.h"
#include "mac/QuickDraw.h"

// True with the picked colour in outColor; a cancel gives false with inColor in outColor. Can be
// made to fail: false, outColor untouched.
Boolean GetColor(Point where, ConstStr255Param prompt, const RGBColor* inColor, RGBColor* outColor);
