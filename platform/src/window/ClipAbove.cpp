// ClipAbove: the current port's clip becomes the window's content that no visible window in front
// of it covers (empty while the window is hidden), in the content port's local coordinates, for
// drawing into the window by hand.
#include "mac/MacWindows.h"
#include "qd/Ports.h"
#include "window/WindowCoordinates.h"

void ClipAbove(WindowRef window) {
  const OpaqueWindowPtr* record = window::VerifyWindow(window, "ClipAbove");
  if (record == nullptr) return;
  qd::Current().clip = window::ToLocal(*record, record->uncovered);
}
