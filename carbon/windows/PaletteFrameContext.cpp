/*
 * Collects what one palette frame request needs and repeats its drawing on each screen it touches.
 * MakePaletteFrameContext reads the window's rectangles, hilite state and attributes once;
 * DrawOnEachScreen then narrows the clip to one screen at a time, updates the context's colour
 * flag and runs the caller's drawing. These rectangles are global, so the port must be in global
 * coordinates meanwhile, which a GlobalPortCoordinates object provides while it lives.
 */
#include "carbon/windows/PaletteFrameContext.h"

#include <mac/Events.h>
#include <mac/MacErrors.h>
#include <mac/QuickDraw.h>

#include "carbon/windows/LayerSettings.h"
#include "carbon/windows/MacPlatformState.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/PaletteWindowGeometry.h"
#include "carbon/windows/RegionHolder.h"
#include "frame/ErrorCodes.h"
#include "frame/Geometry.h"
#include "frame/KXErrException.h"

namespace {

// A failed attribute query counts as having no close box.
bool HasCloseBoxAttribute(WindowRef window) {
  WindowAttributes attributes = 0;
  return GetWindowAttributes(window, &attributes) == noErr &&
         (attributes & kWindowCloseBoxAttribute) != 0;
}

GDPtr CheckedDevice(GDHandle device) {
  if (device == nullptr || *device == nullptr) throw Tessel::KXErrException(kErrParameter);
  return *device;
}

}  // namespace

PaletteFrameContext MakePaletteFrameContext(uint16_t variation, WindowRef window, int16_t part) {
  PaletteFrameContext context;
  context.window = window;
  context.variation = variation;
  context.part = part;
  GetPaletteContentRect(variation, window, context.content);
  GetPaletteStructureRect(variation, window, context.structure);
  GetPaletteTitleBarRect(variation, window, context.title);
  GetPaletteTabRowRect(variation, window, context.tabRow);
  GetPaletteCloseBoxRect(variation, window, context.closeBox);
  GetPaletteZoomBoxRect(variation, window, context.zoomBox);
  GetPaletteGrowBoxRect(variation, window, context.growBox);
  const Rect& c = context.content;
  // One pixel outside the content on each side: content 100, 50, 300, 250 (top, left, bottom,
  // right) gives 99, 49, 301, 251.
  context.frame = {ZEKGeometry::ClampToShort(c.top - 1), ZEKGeometry::ClampToShort(c.left - 1),
                   ZEKGeometry::ClampToShort(c.bottom + 1), ZEKGeometry::ClampToShort(c.right + 1)};
  context.active = IsWindowHilited(window);
  context.system10 = LayerSystemVersion() >= kSystem100;
  context.hasCloseBox = HasCloseBoxAttribute(window);
  const PaletteWindowData* record = GetPaletteData(window);
  // Only the window the rollover handler names asks where the mouse is.
  if (context.system10 && MacPlatformState::Current().rolloverWindow == window) {
    context.mouseOverWidgets = true;
    GetGlobalMouse(&context.mouse);
  }
  context.titleBarShown =
      record != nullptr ? record->titleBarShown != 0 : (variation & kTabbedVariation) != 0;
  return context;
}

void DrawOnEachScreen(PaletteFrameContext& context, const Rect& drawing, RgnHandle area,
                      const std::function<void()>& draw) {
  GDHandle device = GetDeviceList();
  // Checked before the loop, which would otherwise take a null list for no screens and draw
  // nothing without an error.
  CheckedDevice(device);
  RegionHolder clip;
  for (; device != nullptr; device = GetNextDevice(device)) {
    const GDPtr screen = CheckedDevice(device);
    Rect meeting{};
    if (!SectRect(&drawing, &screen->gdRect, &meeting)) continue;
    RectRgn(clip.Get(), &meeting);
    SectRgn(clip.Get(), area, clip.Get());
    if (EmptyRgn(clip.Get())) continue;
    SetClip(clip.Get());
    context.color = GetPixDepth(screen->gdPMap) >= 8;
    draw();
  }
}

GlobalPortCoordinates::GlobalPortCoordinates() {
  Point origin{0, 0};
  // Where local 0, 0 lies on the desktop is the offset: at h 200, v 100 the bounds' left grows by
  // 200 and top by 100, after which global numbers address the same pixels.
  LocalToGlobal(&origin);
  offset_ = origin;
  Shift(offset_.h, offset_.v);
}

GlobalPortCoordinates::~GlobalPortCoordinates() {
  // Shift works on whichever port is current, so the constructor's port must be current again
  // here.
  Shift(static_cast<int16_t>(-offset_.h), static_cast<int16_t>(-offset_.v));
}

void GlobalPortCoordinates::Shift(int16_t dh, int16_t dv) {
  if (dh == 0 && dv == 0) return;
  GrafPtr port = nullptr;
  GetPort(&port);
  Rect bounds{};
  GetPortBounds(port, &bounds);
  SetOrigin(static_cast<short>(bounds.left + dh), static_cast<short>(bounds.top + dv));
  // SetOrigin leaves the clip region's numbers alone, so the clip is offset by the same amount to
  // keep covering the same pixels.
  RegionHolder clip;
  GetClip(clip.Get());
  OffsetRgn(clip.Get(), dh, dv);
  SetClip(clip.Get());
}
