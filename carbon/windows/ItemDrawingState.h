#pragma once

#include <cstdint>
#include <optional>

#include <mac/QuickDraw.h>

#include "carbon/windows/ColorPatternState.h"
#include "carbon/windows/PortSaver.h"
#include "frame/NoCopy.h"

class ZEKItem;

// The state every operation of a platform item runs in: the port of the item's window current,
// with the item's font applied, and the port's colours and text state put back at the end. An
// item without a window leaves the port alone and restores into whatever port is current then.
class ItemDrawingState : public Tessel::NoCopy {
 public:
  explicit ItemDrawingState(const ZEKItem& item);
  ~ItemDrawingState();

 private:
  PortSaver port_;
  RGBColor fore_ = kBlackRGB;
  RGBColor back_ = kBlackRGB;
  GrafPtr windowPort_ = nullptr;
  int16_t font_ = 0;
  uint8_t face_ = 0;
  int16_t size_ = 0;
};

// The state for an operation whose use of the port is only to draw: nothing is drawn into a hidden
// window, so for an item there none is set up or put back. With no port current, or a window that
// is not live, the full state is kept all the same (it leaves the window's port current, or reports
// the window).
class ShownItemDrawingState : public Tessel::NoCopy {
 public:
  explicit ShownItemDrawingState(const ZEKItem& item);

 private:
  std::optional<ItemDrawingState> state_;
};

// The same state for the text items.
class TextDrawingState : public ItemDrawingState {
 public:
  using ItemDrawingState::ItemDrawingState;
};
