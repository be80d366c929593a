#include "carbon/windows/PaletteFrame.h"

#include <mac/QuickDraw.h>

#include "carbon/windows/ColorPatternState.h"
#include "carbon/windows/PaletteWindowGeometry.h"
#include "carbon/windows/PenStateSaver.h"
#include "carbon/windows/PortSaver.h"

namespace {

constexpr RGBColor kFrameLine{0x0000, 0x0000, 0x0000};
constexpr RGBColor kActiveTitle{0xC8C8, 0xC8C8, 0xC8C8};
constexpr RGBColor kInactiveTitle{0xEEEE, 0xEEEE, 0xEEEE};

// The global rectangle in the current port's coordinates.
Rect ToLocal(const Rect& global) {
  Point topLeft{global.top, global.left};
  Point bottomRight{global.bottom, global.right};
  GlobalToLocal(&topLeft);
  GlobalToLocal(&bottomRight);
  return {topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

void Paint(const Rect& global, const RGBColor& color) {
  const Rect local = ToLocal(global);
  RGBForeColor(&color);
  PaintRect(&local);
}

void Frame(const Rect& global) {
  const Rect local = ToLocal(global);
  RGBForeColor(&kFrameLine);
  FrameRect(&local);
}

void FrameBox(uint16_t variation, WindowRef window, void (*boxRect)(uint16_t, WindowRef, Rect&)) {
  Rect box{};
  boxRect(variation, window, box);
  if (!EmptyRect(&box)) Frame(box);
}

void DrawWholeFrame(uint16_t variation, WindowRef window) {
  Rect structure{};
  Rect title{};
  Rect tabRow{};
  GetPaletteStructureRect(variation, window, structure);
  GetPaletteTitleBarRect(variation, window, title);
  GetPaletteTabRowRect(variation, window, tabRow);
  const RGBColor& fill = IsWindowHilited(window) ? kActiveTitle : kInactiveTitle;
  if (!EmptyRect(&tabRow)) Paint(tabRow, kInactiveTitle);
  if (!EmptyRect(&title)) {
    Paint(title, fill);
    Frame(title);
  }
  Frame(structure);
  FrameBox(variation, window, &GetPaletteCloseBoxRect);
  FrameBox(variation, window, &GetPaletteZoomBoxRect);
}

}  // namespace

void DrawPaletteFrame(uint16_t variation, WindowRef window, int16_t part, int32_t, int32_t,
                      uint16_t) {
  PortSaver port(GetWindowStructurePort(window));
  PenStateSaver pen;
  ColorPatternState colors;
  switch (part) {
    case kPaletteNoPart:
      DrawWholeFrame(variation, window);
      break;
    case kPaletteClosePart:
      FrameBox(variation, window, &GetPaletteCloseBoxRect);
      break;
    case kPaletteZoomPart:
      FrameBox(variation, window, &GetPaletteZoomBoxRect);
      break;
    default:
      break;
  }
}
