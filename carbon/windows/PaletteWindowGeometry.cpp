/*
 * Answers where each part of a palette window lies, which part a point hits, and which regions and
 * features the window definition reports. Everything starts from the content rectangle, read from
 * the window's port: a frame line surrounds it, the title bar, tab row and grow box are placed
 * from content or frame, and the close and zoom boxes from the title bar. The variation bits
 * choose the layout, while the window's record and dialog adjust it for a hidden title bar or a
 * collapsed dialog. Nothing is kept between calls, so each answer follows the port's present
 * bounds. The hit test and the region call share the same rectangle functions, so a change to one
 * rectangle moves both.
 */
#include "carbon/windows/PaletteWindowGeometry.h"

#include <algorithm>

#include <mac/Appearance.h>
#include <mac/QuickDraw.h>

#include "carbon/windows/LayerSettings.h"
#include "carbon/windows/OSStatusException.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteTabHitTest.h"
#include "carbon/windows/PaletteTabLayout.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/PortSaver.h"
#include "carbon/windows/RegionHolder.h"
#include "frame/ErrorCodes.h"
#include "frame/Geometry.h"
#include "frame/KXErrException.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

using ZEKGeometry::ClampToShort;

enum class TitleBar { kNone, kTop, kSide };

// What the definition block's tab geometry answers.
constexpr int32_t kTabGeometryRow = 0;
constexpr int32_t kTabGeometryOwnTab = 1;
constexpr int32_t kTabGeometryMenuButton = 2;

// Window definition features.
constexpr UInt32 kCanGetRegionFeature = 16;
constexpr UInt32 kCanGrowFeature = 1;
constexpr UInt32 kCanZoomFeature = 2;
constexpr UInt32 kHasTitleBarFeature = 64;
constexpr UInt32 kIsOpaqueFeature = 16384;

// The theme's utility frame gives the title-bar widgets their place from 10.0 on.
constexpr ThemeWindowAttributes kThemeWidgetAttributes = 24;

// The top bit wins whatever the other bits say. A side title bar needs the bits under the
// kTabbedVariation mask to equal kSideTitleBarVariation exactly, so a single-bit test would not do
// the same.
TitleBar TitleBarOf(uint16_t variation) {
  if ((variation & kTopTitleBarVariation) != 0) return TitleBar::kTop;
  if ((variation & kTabbedVariation) == kSideTitleBarVariation) return TitleBar::kSide;
  return TitleBar::kNone;
}

// Needs every bit of the mask, not just one of them.
bool IsTabbed(uint16_t variation) {
  return (variation & kTabbedVariation) == kTabbedVariation;
}

// Callers compute edges in 32 bits and narrow them only here: a bottom of 32767 plus the frame
// line is 32768, which a Rect's 16-bit field cannot hold.
Rect MakeRect(int32_t top, int32_t left, int32_t bottom, int32_t right) {
  return {ClampToShort(top), ClampToShort(left), ClampToShort(bottom), ClampToShort(right)};
}

Rect BoxAt(int32_t top, int32_t left) {
  return MakeRect(top, left, top + kPaletteBoxSize, left + kPaletteBoxSize);
}

int32_t Width(const Rect& r) {
  return r.right - r.left;
}
int32_t Height(const Rect& r) {
  return r.bottom - r.top;
}

// PtInRect counts the top and left edges as inside and the bottom and right edges as outside. An
// empty rectangle therefore contains no point, which is how the hit test passes over parts the
// variation lacks.
bool Contains(const Rect& r, Point point) {
  return PtInRect(point, &r);
}

// The content inset by -1: the one-pixel frame line.
Rect FrameOf(const Rect& content) {
  return MakeRect(content.top - 1, content.left - 1, content.bottom + 1, content.right + 1);
}

// A window without record shows its title bar.
bool IsTitleBarShown(WindowRef window) {
  const PaletteWindowData* record = GetPaletteData(window);
  return record == nullptr || record->titleBarShown != 0;
}

// The height of a top title bar: a tabbed palette may hide it.
int32_t TopTitleBarHeight(uint16_t variation, WindowRef window) {
  return IsTabbed(variation) && !IsTitleBarShown(window) ? 0 : kPaletteTitleBarHeight;
}

// What the title-bar region and feature answer: a record's flag, else any title bar.
bool ReportsTitleBar(uint16_t variation, WindowRef window) {
  const PaletteWindowData* record = GetPaletteData(window);
  return record != nullptr ? record->titleBarShown != 0 : TitleBarOf(variation) != TitleBar::kNone;
}

// A window without a dialog counts as not collapsed.
bool IsDialogCollapsed(WindowRef window) {
  const ZEKDialog* dialog = FindDialogOfWindow(window);
  return dialog != nullptr && dialog->IsCollapsed();
}

// The bounds of a region of the theme's utility frame whose content starts below the title bar.
Rect ThemeWidgetBounds(const Rect& title, const Rect& content, WindowRegionCode code) {
  // The theme places its title bar directly above the content it is given. A tabbed palette has
  // the tab row in between, so the top is moved up to the title bar's bottom: with content at 100
  // the theme is told 83.
  const Rect below = MakeRect(title.bottom, content.left, content.bottom, content.right);
  // The first field tells the Appearance Manager the structure's size; the other metrics stay
  // zero.
  const ThemeWindowMetrics metrics{sizeof(ThemeWindowMetrics), 0, 0, 0, 0, 0};
  RegionHolder region;
  ThrowIfOSStatus(GetThemeWindowRegion(kThemeUtilityWindow, &below, kThemeStateActive, &metrics,
                                       kThemeWidgetAttributes, code, region.Get()));
  Rect bounds{};
  GetRegionBounds(region.Get(), &bounds);
  return bounds;
}

// True when at least one of the given bits is set; a failing attribute call throws.
bool HasAttribute(WindowRef window, WindowAttributes attributes) {
  WindowAttributes has = 0;
  ThrowIfOSStatus(GetWindowAttributes(window, &has));
  return (has & attributes) != 0;
}

}  // namespace

// The base of all the other rectangles. Only the port's top-left corner is converted to global
// coordinates; the size is taken from the local bounds. The variation plays no part.
void GetPaletteContentRect(uint16_t, WindowRef window, Rect& bounds) {
  const CGrafPtr port = GetWindowPort(window);
  Rect local{};
  GetPortBounds(port, &local);
  Point corner{local.top, local.left};
  if (LayerSystemVersion() < kSystem100) {
    const PixMapHandle pixels = GetPortPixMap(port);
    if (pixels == nullptr || *pixels == nullptr) throw Tessel::KXErrException(kErrParameter);
    Rect pixelBounds{};
    GetPixBounds(pixels, &pixelBounds);
    // The pixel map's bounds hold the global origin with its sign reversed: a local top of 0 and a
    // pixel map top of -40 give a global top of 40.
    corner = {ClampToShort(local.top - pixelBounds.top),
              ClampToShort(local.left - pixelBounds.left)};
  } else {
    // LocalToGlobal works on the current port, so the window's port must be current for the call;
    // the saver puts the earlier port back when this branch ends.
    PortSaver current(port);
    LocalToGlobal(&corner);
  }
  bounds = MakeRect(corner.v, corner.h, corner.v + Height(local), corner.h + Width(local));
}

// Grows the frame by the title bar and tab row. For a tabbed palette with content from 100 to 300,
// the frame runs from 99 to 301 and the structure starts at 99 - 12 - 17 = 70, the same line where
// the title bar rectangle starts.
void GetPaletteStructureRect(uint16_t variation, WindowRef window, Rect& bounds) {
  Rect content{};
  GetPaletteContentRect(variation, window, content);
  const Rect frame = FrameOf(content);
  int32_t top = frame.top;
  int32_t left = frame.left;
  const int32_t bottom = IsDialogCollapsed(window) ? frame.bottom - 1 : frame.bottom;
  switch (TitleBarOf(variation)) {
    case TitleBar::kTop:
      top -=
          TopTitleBarHeight(variation, window) + (IsTabbed(variation) ? kPaletteTabRowHeight : 0);
      break;
    case TitleBar::kSide:
      left -= kPaletteTitleBarHeight;
      break;
    case TitleBar::kNone:
      break;
  }
  bounds = MakeRect(top, left, bottom, frame.right);
}

// The rectangle includes one frame line, so a shown title bar is 13 pixels deep rather than 12.
void GetPaletteTitleBarRect(uint16_t variation, WindowRef window, Rect& bounds) {
  Rect content{};
  GetPaletteContentRect(variation, window, content);
  const Rect frame = FrameOf(content);
  switch (TitleBarOf(variation)) {
    case TitleBar::kTop: {
      const int32_t bottom = content.top - (IsTabbed(variation) ? kPaletteTabRowHeight : 0);
      // With tabbed content at 100 the bottom is 83 and the top 83 - 12 - 1 = 70. When the title
      // bar is hidden its height is 0 and the line from 82 to 83 remains, which the hit test
      // treats separately.
      bounds = MakeRect(bottom - TopTitleBarHeight(variation, window) - 1, frame.left, bottom,
                        frame.right);
      return;
    }
    case TitleBar::kSide:
      // The right edge is the content's left edge, since frame.left + 1 undoes the frame's
      // one-pixel outset.
      bounds =
          MakeRect(frame.top, frame.left - kPaletteTitleBarHeight, frame.bottom, frame.left + 1);
      return;
    case TitleBar::kNone:
      bounds = Rect{};
      return;
  }
}

void GetPaletteTabRowRect(uint16_t variation, WindowRef window, Rect& bounds) {
  Rect content{};
  GetPaletteContentRect(variation, window, content);
  const Rect frame = FrameOf(content);
  switch (TitleBarOf(variation)) {
    case TitleBar::kTop: {
      // The extra pixel makes the row start on the title bar's last line: with content at 100 it
      // runs from 82 to 100 while the title bar ends at 83.
      const int32_t height = IsTabbed(variation) ? kPaletteTabRowHeight + 1 : 0;
      bounds = MakeRect(content.top - height, frame.left, content.top, frame.right);
      return;
    }
    case TitleBar::kSide:
      bounds = MakeRect(frame.top, content.left, frame.bottom, content.left);
      return;
    case TitleBar::kNone:
      bounds = Rect{};
      return;
  }
}

void GetPaletteCloseBoxRect(uint16_t variation, WindowRef window, Rect& bounds) {
  Rect title{};
  GetPaletteTitleBarRect(variation, window, title);
  switch (TitleBarOf(variation)) {
    case TitleBar::kSide:
      // Centred across the bar: a width of 13 leaves (13 - 7) / 2 = 3 pixels on either side.
      bounds = BoxAt(title.top + 8, title.left + (Width(title) - kPaletteBoxSize) / 2);
      return;
    case TitleBar::kTop:
      if (LayerSystemVersion() < kSystem100) {
        bounds = BoxAt(title.top + (Height(title) - kPaletteBoxSize) / 2, title.left + 8);
      } else {
        Rect content{};
        GetPaletteContentRect(variation, window, content);
        const Rect theme = ThemeWidgetBounds(title, content, kWindowCloseBoxRgn);
        // Only the corner comes from the theme; the box keeps its 7 by 7 size.
        bounds = BoxAt(theme.top, theme.left);
      }
      return;
    case TitleBar::kNone:
      bounds = Rect{};
      return;
  }
}

void GetPaletteZoomBoxRect(uint16_t variation, WindowRef window, Rect& bounds) {
  // Cleared first, so each early return below answers an empty rectangle.
  bounds = Rect{};
  if ((variation & kZoomBoxVariation) == 0) return;
  Rect title{};
  GetPaletteTitleBarRect(variation, window, title);
  switch (TitleBarOf(variation)) {
    case TitleBar::kSide: {
      // The extra pixel for an even height keeps the box an even distance from the bar's top:
      // heights of 201 and 202 both put it 186 pixels down.
      const int32_t top = title.bottom - 15 - (Height(title) % 2 == 0 ? 1 : 0);
      bounds = BoxAt(top, title.left + (Width(title) - kPaletteBoxSize) / 2);
      return;
    }
    case TitleBar::kTop:
      if (LayerSystemVersion() < kSystem100) {
        // The same rule as on the side, applied to the width: a bar from 49 to 251 is 202 wide, so
        // the box starts at 251 - 16 = 235.
        const int32_t left = title.right - 15 - (Width(title) % 2 == 0 ? 1 : 0);
        bounds = BoxAt(title.top + (Height(title) - kPaletteBoxSize) / 2, left);
      } else {
        Rect content{};
        GetPaletteContentRect(variation, window, content);
        // Unlike the close box, the zoom box takes the theme's whole bounds, size included.
        bounds = ThemeWidgetBounds(title, content, kWindowZoomBoxRgn);
      }
      return;
    case TitleBar::kNone:
      return;
  }
}

void GetPaletteGrowBoxRect(uint16_t variation, WindowRef window, Rect& bounds) {
  bounds = Rect{};
  if ((variation & kGrowBoxVariation) == 0 || TitleBarOf(variation) == TitleBar::kNone) return;
  Rect content{};
  GetPaletteContentRect(variation, window, content);
  // Shifted by one pixel to cover the frame line. Content ending at 300 and 250 gives 285 to 301
  // and 235 to 251, so 15 of the 16 pixels in each direction lie inside the content, and only
  // those can answer the grow part in the hit test.
  bounds = MakeRect(content.bottom - kPaletteGrowBoxSize + 1,
                    content.right - kPaletteGrowBoxSize + 1, content.bottom + 1, content.right + 1);
}

void GetTabGeometry(WindowRef window, int32_t which, Rect* bounds) {
  Rect row{};
  GetPaletteTabRowRect(GetWindowVariationCode(window), window, row);
  // A row from 49 to 251 puts the button at 234 and leaves 185 pixels for tabs. In a row narrower
  // than the button this lands left of the row, so the cases below hold it at row.left: the button
  // then takes the whole row and the tab width is 0.
  const int32_t menuLeft = row.right - kPaletteMenuButtonWidth;
  switch (which) {
    case kTabGeometryRow:
      *bounds = MakeRect(row.top, row.left, row.bottom, std::max<int32_t>(row.left, menuLeft));
      return;
    case kTabGeometryOwnTab:
      *bounds = GetNaturalPaletteTab(window, std::max<int32_t>(0, menuLeft - row.left));
      return;
    case kTabGeometryMenuButton:
      *bounds = MakeRect(row.top, std::max<int32_t>(row.left, menuLeft), row.bottom, row.right);
      return;
    default:
      *bounds = Rect{};
      return;
  }
}

// Tests from the outside in, and the first match wins. The order matters where rectangles overlap:
// the line shared by title bar and tab row goes to the title bar, and the grow box is looked for
// only inside the content.
int16_t HitTestPaletteWindow(uint16_t variation, WindowRef window, Point point) {
  Rect structure{};
  GetPaletteStructureRect(variation, window, structure);
  if (!Contains(structure, point)) return kPaletteNoPart;

  Rect content{};
  GetPaletteContentRect(variation, window, content);
  if (Contains(content, point)) {
    Rect grow{};
    GetPaletteGrowBoxRect(variation, window, grow);
    return Contains(grow, point) ? kPaletteGrowPart : kPaletteContentPart;
  }

  Rect title{};
  GetPaletteTitleBarRect(variation, window, title);
  if (Contains(title, point)) {
    Rect close{};
    GetPaletteCloseBoxRect(variation, window, close);
    // A box whose window attribute is missing is not a part of its own; the point falls through to
    // the answers below.
    if (Contains(close, point) && HasAttribute(window, kWindowCloseBoxAttribute)) {
      return kPaletteClosePart;
    }
    Rect zoom{};
    GetPaletteZoomBoxRect(variation, window, zoom);
    if (Contains(zoom, point) && HasAttribute(window, kWindowFullZoomAttribute)) {
      // In a window that is not highlighted, the zoom box drags instead of zooming.
      return IsWindowHilited(window) ? kPaletteZoomPart : kPaletteDragPart;
    }
    // A hidden title bar leaves one line that belongs to the content.
    return IsTitleBarShown(window) ? kPaletteDragPart : kPaletteContentPart;
  }

  Rect tabRow{};
  GetPaletteTabRowRect(variation, window, tabRow);
  if (Contains(tabRow, point)) return HitTestPaletteTabRow(window, tabRow, point);
  return kPaletteNoPart;
}

// Most cases only fill bounds and share the RectRgn at the end. Bounds start empty, so a part
// without a place empties the caller's region instead of leaving its old shape. An unknown code
// returns before the region is touched.
OSStatus GetPaletteWindowRegion(uint16_t variation, WindowRef window, RgnHandle region,
                                WindowRegionCode code) {
  Rect bounds{};
  switch (code) {
    case kWindowTitleBarRgn:
      // A record's flag can be set although the variation has no title bar; the rectangle, and so
      // the region, is then still empty.
      if (ReportsTitleBar(variation, window)) GetPaletteTitleBarRect(variation, window, bounds);
      break;
    case kWindowTitleTextRgn:
    case kWindowCollapseBoxRgn:
      break;
    case kWindowCloseBoxRgn:
      GetPaletteCloseBoxRect(variation, window, bounds);
      break;
    case kWindowZoomBoxRgn:
      GetPaletteZoomBoxRect(variation, window, bounds);
      break;
    // The title bar less its two boxes. A box the variation lacks is an empty rectangle and cuts
    // nothing out.
    case kWindowDragRgn: {
      GetPaletteTitleBarRect(variation, window, bounds);
      RectRgn(region, &bounds);
      RegionHolder box;
      for (auto boxRect : {&GetPaletteCloseBoxRect, &GetPaletteZoomBoxRect}) {
        Rect r{};
        boxRect(variation, window, r);
        RectRgn(box.Get(), &r);
        DiffRgn(region, box.Get(), region);
      }
      return noErr;
    }
    case kWindowGrowRgn:
      GetPaletteGrowBoxRect(variation, window, bounds);
      break;
    case kWindowStructureRgn:
      GetPaletteStructureRect(variation, window, bounds);
      break;
    case kWindowContentRgn:
      GetPaletteContentRect(variation, window, bounds);
      RectRgn(region, &bounds);
      // RectRgn turns an empty rectangle into the region (0, 0, 0, 0), so the content's corner has
      // to be put back separately.
      if (LayerSystemVersion() >= kSystem100 && EmptyRgn(region)) {
        // An empty content still has its place, so that the platform can move it.
        SetEmptyRgn(region);
        OffsetRgn(region, bounds.left, bounds.top);
      }
      return noErr;
    default:
      return errWindowRegionCodeInvalid;
  }
  RectRgn(region, &bounds);
  return noErr;
}

// Adds up the bits: a zoom box and a title bar give 16 + 2 + 64 = 82, and from 10.1 on 16384 more,
// 16466.
bool GetPaletteWindowFeatures(uint16_t variation, WindowRef window, UInt32& features) {
  features = kCanGetRegionFeature;
  if ((variation & kGrowBoxVariation) != 0) features |= kCanGrowFeature;
  if ((variation & kZoomBoxVariation) != 0) features |= kCanZoomFeature;
  if (ReportsTitleBar(variation, window)) features |= kHasTitleBarFeature;
  if (LayerSystemVersion() >= kSystem101) features |= kIsOpaqueFeature;
  return true;
}
