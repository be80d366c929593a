#pragma once

#include <mac/CoreFoundation.h>
#include <mac/MacWindows.h>

#include "frame/NoCopy.h"

// A palette window's title as its tab shows it: in the dialog font of kind 2 (the small font),
// bold when asked for and the font's script is Roman. The title is copied once and released with
// the object; a title that cannot be read is null.
class PaletteTabTitle : public Tessel::NoCopy {
 public:
  explicit PaletteTabTitle(WindowRef window);
  ~PaletteTabTitle();

  // Makes the tab font current in the current port.
  static void UseFont(bool bold);

  CFStringRef Get() const { return title_; }

 private:
  CFStringRef title_ = nullptr;
};
