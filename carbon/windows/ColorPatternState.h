#pragma once

#include <mac/QuickDraw.h>

#include "carbon/windows/PatternStateSaver.h"
#include "frame/NoCopy.h"

inline constexpr RGBColor kBlackRGB{0, 0, 0};

// Saves the current port's foreground and background colours and its drawing patterns; at the
// end the colours and then the patterns go back into that port.
class ColorPatternState : public Tessel::NoCopy {
 public:
  ColorPatternState();
  // Also sets the two colours.
  ColorPatternState(const RGBColor& fore, const RGBColor& back);
  ~ColorPatternState();

 private:
  GrafPtr port_;
  RGBColor fore_ = kBlackRGB;
  RGBColor back_ = kBlackRGB;
  PatternStateSaver patterns_;
};
