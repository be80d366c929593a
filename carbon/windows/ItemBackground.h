#pragma once

#include <cstdint>

#include <mac/QuickDraw.h>

#include "carbon/windows/ColorPatternState.h"
#include "carbon/windows/PatternStateSaver.h"
#include "frame/NoCopy.h"

// Sets the current port's background for a dialog colour code and puts the old background colour
// and patterns back into that port at the end. Code 5 is the theme's modeless-dialog background at
// the port's depth; any other code its RGB colour (black when the code is unknown).
class ItemBackground : public Tessel::NoCopy {
 public:
  static constexpr uint32_t kThemeDialogBackground = 5;

  explicit ItemBackground(uint32_t colorCode);
  ~ItemBackground();

 private:
  GrafPtr port_ = nullptr;
  RGBColor back_ = kBlackRGB;
  PatternStateSaver patterns_;
};
