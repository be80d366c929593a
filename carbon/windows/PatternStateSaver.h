#pragma once

#include <mac/Appearance.h>
#include <mac/QuickDraw.h>

#include "frame/NoCopy.h"

// Saves a port's drawing patterns and puts them back into it at the end: the Appearance
// Manager's theme drawing state where the platform offers it, otherwise copies of the port's pen
// and background pixel patterns.
class PatternStateSaver : public Tessel::NoCopy {
 public:
  explicit PatternStateSaver(GrafPtr port);
  ~PatternStateSaver();

 private:
  GrafPtr port_;
  // Chosen once, so the state is put back the way it was saved.
  bool themeState_;
  ThemeDrawingState state_ = nullptr;
  PixPatHandle penPattern_ = nullptr;
  PixPatHandle backPattern_ = nullptr;
};
