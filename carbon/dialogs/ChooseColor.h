#pragma once

#include <mac/MacTypes.h>
#include <mac/QuickDraw.h>

// The platform colour picker at the point with an empty prompt, starting from color, while the
// floating windows are suspended: true when the user accepted, with the pick in chosen; otherwise
// chosen is color.
bool ChooseColor(Point where, const RGBColor& color, RGBColor& chosen);
