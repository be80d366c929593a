/*
 * Walks the graphics device list afresh at each call, so a changed screen arrangement shows in the
 * next result.
 */
#include "carbon/windows/DraggerScreens.h"

#include <mac/Menus.h>
#include <mac/QuickDraw.h>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"

std::vector<Rect> DragScreenRects() {
  std::vector<Rect> screens;
  const GDHandle main = GetMainDevice();
  for (GDHandle device = GetDeviceList(); device != nullptr; device = GetNextDevice(device)) {
    if (*device == nullptr) throw Tessel::KXErrException(kErrParameter);
    Rect bounds = (*device)->gdRect;
    // With a top of 0 and a menu bar 22 pixels high, the main screen's rectangle starts at 22.
    if (device == main) bounds.top = static_cast<SInt16>(bounds.top + GetMBarHeight());
    screens.push_back(bounds);
  }
  return screens;
}
