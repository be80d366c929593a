// Theme brushes as the current port's back colour and pen pattern. The dialog backgrounds (1, 3
// and 5) are the dialog's colour-5 grey, so an update erased with the brush reads as that colour;
// the other brushes differ from the system's colour codes.
#include "mac/Appearance.h"
#include "mac/MacErrors.h"
#include "qd/Ports.h"

namespace {

RGBColor Gray(UInt16 level) {
  return {level, level, level};
}

RGBColor BrushColor(ThemeBrush brush) {
  switch (brush) {
    case 1:
    case 3:
    case 5:
      return Gray(0xDDDD);
    case 2:
    case 4:
    case 6:
      return Gray(0xF0F0);
    case kThemeBrushBlack:
      return Gray(0);
    case kThemeBrushWhite:
      return Gray(0xFFFF);
    default:
      return Gray(static_cast<UInt16>(0x8000 + 0x0101 * brush));
  }
}

}  // namespace

OSStatus SetThemeBackground(ThemeBrush inBrush, SInt16 /*inDepth*/, Boolean /*inIsColorDevice*/) {
  qd::PortState& port = qd::Current();
  port.backColor = BrushColor(inBrush);
  port.backPattern = qd::SolidBackPixPat();
  return noErr;
}

OSStatus SetThemePen(ThemeBrush inBrush, SInt16 /*inDepth*/, Boolean /*inIsColorDevice*/) {
  qd::Current().penPattern =
      inBrush == kThemeBrushBlack ? qd::SolidPenPixPat() : qd::RGBPixPat(BrushColor(inBrush));
  return noErr;
}
