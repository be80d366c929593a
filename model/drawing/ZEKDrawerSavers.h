#pragma once

#include <cstdint>

#include <zek/zek_types.h>

#include "frame/NoCopy.h"
#include "model/drawing/ZEKDrawer.h"

// Scoped drawer state: each saver records one piece of a drawer's state and puts it back through
// the drawer's own operations when the block ends.

// Sets a clip for the block.
class ZEKDrawerClipSaver : public Tessel::NoCopy {
 public:
  ZEKDrawerClipSaver(ZEKDrawer& drawer, const ZEKRect& clip) : drawer_(drawer) {
    drawer.GetClipRect(saved_);
    drawer.ClipRect(clip);
  }
  ~ZEKDrawerClipSaver() { drawer_.ClipRect(saved_); }

 private:
  ZEKDrawer& drawer_;
  ZEKRect saved_{};
};

// Colour, draw mode and font. The colour goes back by its RGB value, so the colour code reads
// back in its packed form.
class ZEKDrawerStateSaver : public Tessel::NoCopy {
 public:
  explicit ZEKDrawerStateSaver(ZEKDrawer& drawer) : drawer_(drawer) {
    drawer.GetRGBColor(color_);
    mode_ = drawer.GetDrawMode();
    drawer.GetFontStyle(font_);
  }
  ~ZEKDrawerStateSaver() {
    drawer_.SetRGBColor(color_);
    drawer_.SetDrawMode(mode_);
    drawer_.SetFontStyle(font_);
  }

 private:
  ZEKDrawer& drawer_;
  ZEKRGBColor color_{};
  int32_t mode_ = 0;
  ZEKFontStyle font_{};
};

// The colour code.
class DrawerColorSaver : public Tessel::NoCopy {
 public:
  explicit DrawerColorSaver(ZEKDrawer& drawer) : drawer_(drawer), saved_(drawer.GetColor()) {}
  ~DrawerColorSaver() { drawer_.SetColor(saved_); }

 private:
  ZEKDrawer& drawer_;
  uint32_t saved_;
};

// The draw mode.
class DrawerModeSaver : public Tessel::NoCopy {
 public:
  explicit DrawerModeSaver(ZEKDrawer& drawer) : drawer_(drawer), saved_(drawer.GetDrawMode()) {}
  ~DrawerModeSaver() { drawer_.SetDrawMode(saved_); }

 private:
  ZEKDrawer& drawer_;
  int32_t saved_;
};
