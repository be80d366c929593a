/*
 * Opens the platform colour picker while a guard object keeps the floating windows suspended.
 */
#include "carbon/dialogs/ChooseColor.h"

#include <mac/ColorPicker.h>

#include "model/dialogs/FloatingWindowSuspender.h"

bool ChooseColor(Point where, const RGBColor& color, RGBColor& chosen) {
  // Copied first, so color and chosen may be the same variable.
  const RGBColor start = color;
  chosen = start;
  // Resumed however the picker ends.
  const FloatingWindowSuspender suspended;
  const Str255 noPrompt{};
  return GetColor(where, noPrompt, &start, &chosen);
}
