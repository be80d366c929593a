#pragma once

#include <mac/QuickDraw.h>

#include "carbon/windows/PortSaver.h"
#include "carbon/windows/RegionHolder.h"
#include "frame/NoCopy.h"

// Saves the current port's clip in a pooled region; the saved clip goes back into that port at
// the end. A failed region allocation throws before anything is saved.
class ClipSaver : public Tessel::NoCopy {
 public:
  ClipSaver() {
    GetPort(&port_);
    GetClip(saved_.Get());
  }
  // Also makes the region the clip.
  explicit ClipSaver(RgnHandle clip) : ClipSaver() { SetClip(clip); }
  ~ClipSaver() {
    RestoreInPort(port_, [this] { SetClip(saved_.Get()); });
  }

  // Copies the saved clip into the destination; the saver keeps its own.
  void CopySavedClip(RgnHandle destination) const { CopyRgn(saved_.Get(), destination); }

 private:
  GrafPtr port_ = nullptr;
  RegionHolder saved_;
};
