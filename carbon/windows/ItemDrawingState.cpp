#include "carbon/windows/ItemDrawingState.h"

#include <mac/MacWindows.h>

#include "carbon/drawing/MacFonts.h"
#include "model/dialogs/ZEKItem.h"

ItemDrawingState::ItemDrawingState(const ZEKItem& item) {
  if (WindowRef window = item.GetWindowRef(); window != nullptr) {
    windowPort_ = GetWindowPort(window);
    SetPort(windowPort_);
  }
  GetForeColor(&fore_);
  GetBackColor(&back_);
  // The engine keeps its own text attributes; the end still sets font, face and size 0.
  if (item.UsesOwnTextAttributes()) return;
  const GrafPtr port = CurrentPort();
  if (port == nullptr) return;
  font_ = GetPortTextFont(port);
  face_ = GetPortTextFace(port);
  size_ = GetPortTextSize(port);
  UseZEKFont(item.GetFont(), item.IsRomanInputForced(), item.GetText());
}

ShownItemDrawingState::ShownItemDrawingState(const ZEKItem& item) {
  WindowRef window = item.GetWindowRef();
  const bool hidden = window != nullptr && IsValidWindowPtr(window) && !IsWindowVisible(window);
  if (!hidden || CurrentPort() == nullptr) state_.emplace(item);
}

ItemDrawingState::~ItemDrawingState() {
  if (windowPort_ != nullptr) SetPort(windowPort_);
  // Without any port there is nothing to put back.
  if (CurrentPort() == nullptr) return;
  TextFont(font_);
  TextFace(face_);
  TextSize(size_);
  RGBForeColor(&fore_);
  RGBBackColor(&back_);
}
