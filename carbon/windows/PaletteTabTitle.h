#pragma once

#include <cstdint>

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
  // The title's width in the tab font (the theme's port-font measure) plus 1; the port's text
  // state is kept.
  int32_t Measure(bool bold) const;

 private:
  CFStringRef title_ = nullptr;
};
