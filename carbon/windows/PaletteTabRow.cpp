/*
 * Draws the tab row of a palette, either whole or one tab for press feedback. DrawPaletteTabRow
 * limits the clip to the row, paints the background and lays out the tabs, then walks the records
 * in list order, building each outline and passing it to DrawTab. The look of a tab follows from
 * the context and its TabLook. From the front tab on, each drawn tab is taken out of the clip, so
 * list order decides what overlaps what.
 */
#include "carbon/windows/PaletteTabRow.h"

#include <algorithm>
#include <cstdint>

#include <mac/Appearance.h>
#include <mac/QuickDraw.h>

#include "carbon/drawing/MacColors.h"
#include "carbon/windows/ClipSaver.h"
#include "carbon/windows/MacPlatformState.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteShades.h"
#include "carbon/windows/PaletteTabOutline.h"
#include "carbon/windows/PaletteTabTitle.h"
#include "carbon/windows/RegionHolder.h"
#include "carbon/windows/TemporaryTabRecord.h"
#include "carbon/windows/TextStateSaver.h"
#include "frame/Geometry.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

using ZEKGeometry::ClampToShort;

constexpr int32_t kInactiveShade = 4;
constexpr uint32_t kRowBackgroundColor = 17;
constexpr uint32_t kFrontTabColor = 18;
constexpr uint32_t kTabColor = 19;
constexpr ThemeBrush kTabBrush = kThemeBrushModelessDialogBackgroundActive;
// Dialog option bit 0: the front tab carries the collapse arrows.
constexpr uint32_t kCollapseArrowsOption = 1;
constexpr int16_t kArrowSize = 5;
constexpr int16_t kTitleInset = 6;

// An empty pattern shows the plain back colour when erasing. Setting it also replaces a pixel
// pattern left by BackPixPat.
void SetSolidBack(const RGBColor& color) {
  const Pattern solid{};
  BackPat(&solid);
  RGBBackColor(&color);
}

void SetBackColorCode(uint32_t code) {
  RGBColor color{};
  GetZEKColorRGB(color, code);
  SetSolidBack(color);
}

int16_t PortDepth() {
  GrafPtr port = nullptr;
  GetPort(&port);
  return GetPixDepth(GetPortPixMap(port));
}

// The row's background and its edges, before the tabs.
void DrawRowBackground(const PaletteFrameContext& context) {
  Rect row = context.tabRow;
  // The row's lowest pixel line is left out of the background.
  row.bottom = ClampToShort(row.bottom - 1);
  if (context.active) {
    SetPaletteForeColor(kPaletteBlack);
  } else {
    SetShadeForeColor(kInactiveShade);
  }
  SetBackColorCode(kRowBackgroundColor);
  if (!context.system10) {
    FrameRect(&row);
    InsetRect(&row, 1, 1);
    EraseRect(&row);
    return;
  }
  // Replaces the pen colour chosen above, which serves the older systems' frame. Here the row gets
  // a top and a bottom line but no side edges.
  SetPaletteForeColor(kPaletteFrameGray);
  DrawPaletteLine(row.left, row.top, row.right - 1, row.top);
  DrawPaletteLine(row.left, row.bottom - 1, row.right - 1, row.bottom - 1);
  const Rect inside{ClampToShort(row.top + 1), row.left, ClampToShort(row.bottom - 1), row.right};
  EraseRect(&inside);
}

struct TabLook {
  bool front = false;
  bool pressed = false;
  bool collapseArrows = false;
};

// Pressed is tested before front, so a pressed front tab gets the pressed look. On system 10 both
// share one brush and differ in their title instead.
void SetTabBackground(const PaletteFrameContext& context, const TabLook& look) {
  if (!context.color) {
    SetSolidBack(kPaletteWhite);
  } else if (look.pressed) {
    if (context.system10) {
      SetThemeBackground(kTabBrush, PortDepth(), true);
    } else {
      SetSolidBack(kPaletteBlack);
    }
  } else if (look.front) {
    if (context.system10) {
      SetThemeBackground(kTabBrush, PortDepth(), true);
    } else {
      SetBackColorCode(kFrontTabColor);
    }
  } else if (const PixPatHandle pattern = MacPlatformState::Current().dialogPattern;
             context.system10 && pattern != nullptr) {
    // Without a dialog pattern, system 10 falls through to the plain tab colour used by older
    // systems.
    BackPixPat(pattern);
  } else {
    SetBackColorCode(kTabColor);
  }
}

// Black and white always gets a black pen, active or not, since the shades need colour.
void SetOutlinePen(const PaletteFrameContext& context) {
  if (context.system10 && context.color) {
    SetPaletteForeColor(kPaletteFrameGray);
  } else if (context.active || !context.color) {
    SetPaletteForeColor(kPaletteBlack);
  } else {
    SetShadeForeColor(kInactiveShade);
  }
}

void SetTitleLook(const PaletteFrameContext& context, const TabLook& look) {
  if (!context.color) {
    SetPaletteForeColor(kPaletteBlack);
    if (look.pressed) {
      TextMode(context.system10 ? grayishTextOr : srcXor);
    } else {
      TextMode(srcOr);
    }
    return;
  }
  // White text belongs to the black background that SetTabBackground gives a pressed tab before
  // system 10.
  if (look.pressed) {
    SetPaletteForeColor(context.system10 ? kPaletteBlack : kPaletteWhite);
    TextMode(context.system10 ? grayishTextOr : srcOr);
  } else if (context.active) {
    SetPaletteForeColor(kPaletteBlack);
  } else {
    SetShadeForeColor(kInactiveShade);
  }
}

// A light line inside the top and the left side, so that the tab stands out of the row.
void DrawBevel(const Rect& tab, const PaletteFrameContext& context) {
  if (!context.color || !context.active) return;
  // The top line stops at right - d, where the outline's right side begins to slant.
  const int32_t d = tab.bottom - tab.top - 1;
  SetPaletteForeColor(kPaletteWhite);
  DrawPaletteLine(tab.left + 1, tab.bottom - 3, tab.left + 1, tab.top + 1);
  DrawPaletteLine(tab.left + 1, tab.top + 1, tab.right - d, tab.top + 1);
}

void DrawCollapseArrows(const Rect& tab) {
  // For a tab at left 5 and top 2 the arrows span 9 to 14 across, the upper one 5 to 10 down and
  // the lower one 10 to 15.
  const int16_t left = ClampToShort(tab.left + 4);
  const int16_t top = ClampToShort(tab.top + 3);
  const Rect up{top, left, ClampToShort(top + kArrowSize), ClampToShort(left + kArrowSize)};
  const Rect down{ClampToShort(up.top + kArrowSize), left, ClampToShort(up.bottom + kArrowSize),
                  up.right};
  DrawThemePopupArrow(&up, kThemeArrowUp, kThemeArrow5pt, kThemeStateActive, nullptr, 0);
  DrawThemePopupArrow(&down, kThemeArrowDown, kThemeArrow5pt, kThemeStateActive, nullptr, 0);
}

void DrawTitle(WindowRef window, const Rect& tab, const PaletteFrameContext& context,
               const TabLook& look) {
  const PaletteTabTitle title(window);
  // The theme text calls are tested for null because the running system may lack them. Without
  // DrawThemeTextBox the tab stays untitled.
  if (title.Get() == nullptr || DrawThemeTextBox == nullptr) return;
  const int32_t d = tab.bottom - tab.top - 1;
  // Collapse arrows push the title 7 further right: for a tab at 5 it starts at 18 instead of 11,
  // clear of arrows ending at 14.
  const int32_t left = tab.left + kTitleInset + (look.collapseArrows ? kArrowSize + 2 : 0);
  // The box ends halfway along the slant: for right 80 and height 16, d is 15 and the box ends at
  // 73. The max keeps a very narrow tab's box from being inverted.
  const Rect box{ClampToShort(tab.top + 2), ClampToShort(left), ClampToShort(tab.bottom - 1),
                 ClampToShort(std::max<int32_t>(left, tab.right - d / 2))};
  TextStateSaver text;
  const short mode = GetPortTextMode(CurrentPort());
  PaletteTabTitle::UseFont(look.front);
  SetTitleLook(context, look);
  // TruncateThemeText shortens the string in place, so it works on a mutable copy and the window's
  // title stays whole.
  CFMutableStringRef shown = CFStringCreateMutableCopy(nullptr, 0, title.Get());
  if (shown == nullptr) return;
  if (TruncateThemeText != nullptr) {
    TruncateThemeText(shown, kThemeCurrentPortFont, kThemeStateActive,
                      ClampToShort(box.right - box.left), truncEnd, nullptr);
  }
  DrawThemeTextBox(shown, kThemeCurrentPortFont, kThemeStateActive, false, &box, teFlushLeft,
                   nullptr);
  CFRelease(shown);
  TextMode(mode);
}

Rect GlobalTab(const Rect& tab, const Rect& row) {
  return {ClampToShort(tab.top + row.top), ClampToShort(tab.left + row.left),
          ClampToShort(tab.bottom + row.top), ClampToShort(tab.right + row.left)};
}

void DrawTab(const PaletteFrameContext& context, const PaletteWindowData& record,
             const TabOutline& outline, const TabLook& look) {
  // The outline is already in global coordinates, while tabRect is relative to the row and has to
  // be moved.
  const Rect tab = GlobalTab(record.tabRect, context.tabRow);
  SetTabBackground(context, look);
  // Erasing comes before framing, or the background would cover the inner part of the outline.
  ErasePoly(outline.Polygon());
  SetOutlinePen(context);
  FramePoly(outline.Polygon());
  // What lies inside the tab stays inside its outline, off the neighbours' edges.
  const ClipSaver clip;
  RegionHolder inside;
  // The clip in force is narrowed rather than replaced, so the areas DrawPaletteTabRow has taken
  // out for earlier tabs stay protected.
  GetClip(inside.Get());
  SectRgn(inside.Get(), outline.Region(), inside.Get());
  SetClip(inside.Get());
  DrawBevel(tab, context);
  if (look.collapseArrows) DrawCollapseArrows(tab);
  DrawTitle(record.tabLink.window, tab, context, look);
}

bool HasCollapseArrows(WindowRef window) {
  const ZEKDialog* dialog = FindDialogOfWindow(window);
  return dialog != nullptr && (dialog->GetOptions() & kCollapseArrowsOption) != 0;
}

// Takes the tab's region and the outline's pen, which hangs right of and below its edges, out
// of the clip.
void RemoveDrawnTab(RgnHandle tab, RgnHandle clip) {
  RegionHolder covered;
  RegionHolder shifted;
  CopyRgn(tab, covered.Get());
  // Points are v first, so the shifts are right, down and both. A region pixel at (10, 10) thus
  // also covers (11, 10), (10, 11) and (11, 11).
  const Point shifts[] = {{0, 1}, {1, 0}, {1, 1}};
  for (const Point& shift : shifts) {
    CopyRgn(tab, shifted.Get());
    OffsetRgn(shifted.Get(), shift.h, shift.v);
    UnionRgn(covered.Get(), shifted.Get(), covered.Get());
  }
  DiffRgn(clip, covered.Get(), clip);
}

}  // namespace

std::vector<PaletteWindowData*> PaletteTabRecords(PaletteWindowData& record) {
  std::vector<PaletteWindowData*> records;
  if (record.callbacks == nullptr) {
    records.push_back(&record);
    return records;
  }
  // The walk ends once it has gathered as many records as are live, so links that form a ring of
  // live records cannot keep it going.
  const int32_t bound = CountLivePaletteRecords();
  for (PaletteGroupLink* link = record.tabHead;
       link != nullptr && static_cast<int32_t>(records.size()) < bound;
       link = PaletteGroupNext(link)) {
    // Links whose window has no record are skipped, so a tab index counts records, not links.
    if (PaletteWindowData* member = GetPaletteData(link->window)) records.push_back(member);
  }
  return records;
}

void DrawPaletteTabRow(const PaletteFrameContext& context) {
  if ((context.variation & kTabbedVariation) != kTabbedVariation || IsPaletteEnding()) return;
  ClipSaver clip;
  RegionHolder rowClip;
  RectRgn(rowClip.Get(), &context.tabRow);
  clip.CopySavedClip(rowClip.Get());
  {
    // Intersecting with the row keeps the drawing within both the caller's clip and the row.
    RegionHolder row;
    RectRgn(row.Get(), &context.tabRow);
    SectRgn(rowClip.Get(), row.Get(), rowClip.Get());
  }
  SetClip(rowClip.Get());

  // Must outlive the loop below, as records may point to the temporary record it holds.
  TemporaryTabRecord own(context.window, context.tabRow);
  const bool wholeRow = context.tabIndex < 0;
  if (wholeRow) {
    DrawRowBackground(context);
    // Layout comes before the outlines, which are cut from the laid-out edges. Drawing a single
    // tab relies on the edges from an earlier layout.
    if (own.Get().callbacks != nullptr) LayoutTabs(context.window);
  }
  const std::vector<PaletteWindowData*> records = PaletteTabRecords(own.Get());
  const int16_t rowWidth = ClampToShort(context.tabRow.right - context.tabRow.left);
  bool pastFront = false;
  for (size_t i = 0; i < records.size(); ++i) {
    PaletteWindowData& record = *records[i];
    const bool front = record.isFrontTab != 0;
    // Updated before undrawn tabs are skipped, so that a single tab drawn behind the front still
    // counts as past it.
    pastFront = pastFront || front;
    const bool drawn = wholeRow || static_cast<int32_t>(i) == context.tabIndex;
    if (!drawn) continue;
    const PaletteWindowData* next = i + 1 < records.size() ? records[i + 1] : nullptr;
    TabOutline outline;
    std::vector<Point> corners = CutTabOutline(record, next, rowWidth);
    // Shifted before Build, so that the polygon and the region both match the global clip.
    OffsetCorners(corners, context.tabRow.left, context.tabRow.top);
    outline.Build(corners);
    TabLook look;
    look.front = front;
    look.pressed = !wholeRow && context.tabPressed;
    look.collapseArrows = front && HasCollapseArrows(record.tabLink.window);
    DrawTab(context, record, outline, look);
    // With tabs A, B, C, D and B in front, A is drawn without leaving the clip, as its outline is
    // already cut at B. C is then kept out of B, and D out of B and C.
    if (pastFront) {
      // Tabs after the front lie under the tabs before them, their outlines included.
      RemoveDrawnTab(outline.Region(), rowClip.Get());
      SetClip(rowClip.Get());
    }
  }
}
