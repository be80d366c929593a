/*
 * Holds a copied window title for the lifetime of the object and sets the port's text font for
 * drawing or measuring it.
 */
#include "carbon/windows/PaletteTabTitle.h"

#include <mac/MacErrors.h>
#include <mac/QuickDraw.h>
#include <mac/Script.h>

#include "carbon/drawing/MacFonts.h"

PaletteTabTitle::PaletteTabTitle(WindowRef window) {
  if (window == nullptr || CopyWindowTitleAsCFString(window, &title_) != noErr) title_ = nullptr;
}

PaletteTabTitle::~PaletteTabTitle() {
  if (title_ != nullptr) CFRelease(title_);
}

void PaletteTabTitle::UseFont(bool bold) {
  int16_t family = 0;
  int16_t size = 0;
  GetSmallFontFamilyAndSize(family, size);
  TextFont(family);
  TextSize(size);
  // The parameter hides QuickDraw's style constant, hence the global qualifier.
  TextFace(bold && FontToScript(family) == smRoman ? ::bold : normal);
}
