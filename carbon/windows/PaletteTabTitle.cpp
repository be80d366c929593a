#include "carbon/windows/PaletteTabTitle.h"

#include <mac/Appearance.h>
#include <mac/MacErrors.h>
#include <mac/QuickDraw.h>
#include <mac/Script.h>

#include "carbon/drawing/MacFonts.h"
#include "carbon/windows/TextStateSaver.h"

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
  TextFace(bold && FontToScript(family) == smRoman ? ::bold : normal);
}

int32_t PaletteTabTitle::Measure(bool bold) const {
  if (title_ == nullptr || GetThemeTextDimensions == nullptr) return 1;
  TextStateSaver text;
  UseFont(bold);
  Point size{0, 0};
  SInt16 baseline = 0;
  GetThemeTextDimensions(title_, kThemeCurrentPortFont, kThemeStateActive, false, &size, &baseline);
  return size.h + 1;
}
