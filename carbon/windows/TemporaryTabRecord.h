#pragma once

#include <mac/MacWindows.h>

#include "carbon/windows/PaletteWindowData.h"
#include "frame/NoCopy.h"

// The record that the tab row of a window is drawn and hit-tested with: the window's own, or for a
// window without one a lone one-tab record without callbacks, attached to the window's definition
// block for the length of the block and detached (its region released) at its end.
class TemporaryTabRecord : public Tessel::NoCopy {
 public:
  // row: the window's tab row, in global coordinates.
  TemporaryTabRecord(WindowRef window, const Rect& row);
  ~TemporaryTabRecord();

  PaletteWindowData& Get() { return owned_ ? temporary_ : *record_; }

 private:
  WindowRef window_;
  PaletteWindowData* record_;
  bool owned_ = false;
  PaletteWindowData temporary_{};
};
