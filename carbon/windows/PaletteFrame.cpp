/*
 * Draws the palette window's frame, tab row, title bar, boxes and grow box, and the outlines shown
 * while resizing or dropping a tab. The drawing entry points switch to the structure port, save
 * its state, change to global coordinates and build a frame context. That context is then drawn
 * once for each screen through DrawOnEachScreen, clipped to the area and rectangle chosen for the
 * part. The savers restore port, clip, pen, colours and text in reverse order, so their order of
 * declaration matters. The outline and drop mark functions instead draw in whatever port is
 * current.
 */
#include "carbon/windows/PaletteFrame.h"

#include <cstdint>

#include <mac/QuickDraw.h>

#include "carbon/items/PaletteMenuButton.h"
#include "carbon/windows/ClipSaver.h"
#include "carbon/windows/ColorPatternState.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteFrameContext.h"
#include "carbon/windows/PaletteShades.h"
#include "carbon/windows/PaletteTabOutline.h"
#include "carbon/windows/PaletteTabRow.h"
#include "carbon/windows/PaletteTitleBar.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/PaletteWindowGeometry.h"
#include "carbon/windows/PenStateSaver.h"
#include "carbon/windows/PortSaver.h"
#include "carbon/windows/RegionHolder.h"
#include "carbon/windows/TemporaryTabRecord.h"
#include "carbon/windows/TextStateSaver.h"
#include "frame/Geometry.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

using ZEKGeometry::ClampToShort;

constexpr int32_t kInactiveShade = 4;
constexpr int32_t kGrowFaceShade = 5;
constexpr int16_t kGrowLineOffset = 15;
// One more than kGrowLineOffset because the outline is first widened by a pixel: for a bottom of
// 200, 201 - 16 and 200 - 15 both give 185, so outline and grow box lines coincide.
constexpr int16_t kOutlineGrowOffset = 16;
constexpr uint8_t kDropMarkGray[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

Rect Square(int32_t top, int32_t left, int32_t side) {
  return {ClampToShort(top), ClampToShort(left), ClampToShort(top + side),
          ClampToShort(left + side)};
}

const ZEKDialog* DialogOf(WindowRef window) {
  return FindDialogOfWindow(window);
}

// One pixel under and right of the frame, as if it floated above the desktop.
void DrawDropShadow(const Rect& frame) {
  SetPaletteForeColor(kPaletteBlack);
  DrawPaletteLine(frame.left + 2, frame.bottom, frame.right, frame.bottom);
  DrawPaletteLine(frame.right, frame.top + 2, frame.right, frame.bottom);
}

void DrawFrameLine(const PaletteFrameContext& context) {
  // Without colour the line is black whether active or not. With colour, an inactive window gets a
  // lighter or darker shade and an active one depends on the system look.
  if (!context.color) {
    SetPaletteForeColor(kPaletteBlack);
  } else if (!context.active) {
    SetShadeForeColor(kInactiveShade);
  } else {
    SetPaletteForeColor(context.system10 ? kPaletteFrameGray : kPaletteBlack);
  }
  const ZEKDialog* dialog = DialogOf(context.window);
  // A collapsed dialog has no frame line, but it still goes through the shadow rules below.
  if (dialog == nullptr || !dialog->IsCollapsed()) FrameRect(&context.frame);
  // Any bit of the tabbed variation is enough to leave the shadow out, whereas the menu button
  // needs all of them.
  if ((context.variation & kTabbedVariation) != 0) return;
  // The popup styles float without a shadow, except the classic look of the modal popup's.
  const int32_t style = dialog != nullptr ? dialog->GetDialogStyle() : 0;
  if (style == ZEKDialog::kPopupStyle) return;
  if (style != ZEKDialog::kPopupModalStyle) {
    DrawDropShadow(context.frame);
  } else if (!context.system10) {
    // The shadow is pulled in by two pixels on both axes, so for a frame ending at 100 it is drawn
    // at 98.
    Rect shortened = context.frame;
    shortened.bottom = ClampToShort(shortened.bottom - 2);
    shortened.right = ClampToShort(shortened.right - 2);
    DrawDropShadow(shortened);
  }
}

// A square framed in black with a light top-left and a dark bottom-right edge inside.
void DrawBevelledSquare(const Rect& r) {
  SetPaletteForeColor(kPaletteBlack);
  FrameRect(&r);
  SetPaletteForeColor(kPaletteWhite);
  DrawPaletteLine(r.left + 1, r.bottom - 2, r.left + 1, r.top + 1);
  DrawPaletteLine(r.left + 1, r.top + 1, r.right - 2, r.top + 1);
  SetShadeForeColor(kInactiveShade);
  DrawPaletteLine(r.right - 2, r.top + 2, r.right - 2, r.bottom - 2);
  DrawPaletteLine(r.left + 2, r.bottom - 2, r.right - 2, r.bottom - 2);
}

// An empty grow box means the window has none, and nothing is drawn. The two lines run the full
// width and height of the content, as scroll bar edges would, and end one pixel short because
// QuickDraw lines include their end point.
void DrawGrowBox(const PaletteFrameContext& context) {
  const Rect& g = context.growBox;
  if (EmptyRect(&g)) return;
  const Rect& c = context.content;
  SetPaletteForeColor(kPaletteBlack);
  DrawPaletteLine(c.left, c.bottom - kGrowLineOffset, c.right - 1, c.bottom - kGrowLineOffset);
  DrawPaletteLine(c.right - kGrowLineOffset, c.top, c.right - kGrowLineOffset, c.bottom - 1);
  Rect inside = g;
  InsetRect(&inside, 1, 1);
  const Rect small = Square(g.top + 3, g.left + 3, 6);
  // The squares overlap, covering 3 to 9 and 5 to 13 from the box's corner, so the large one must
  // be drawn last to lie on top.
  const Rect large = Square(g.top + 5, g.left + 5, 8);
  // An inactive window keeps the lines but has the inside of the box cleared, which removes the
  // squares drawn while it was active.
  if (!context.active) {
    EraseRect(&inside);
  } else if (context.color) {
    FrameRect(&g);
    SetShadeForeColor(kGrowFaceShade);
    PaintRect(&inside);
    DrawBevelledSquare(small);
    DrawBevelledSquare(large);
  } else {
    EraseRect(&g);
    FrameRect(&g);
    FrameRect(&small);
    FrameRect(&large);
  }
}

// Drawn from back to front: the boxes come last because the title bar would paint over them, and
// the menu button follows the tab row for the same reason.
void DrawWholeFrame(const PaletteFrameContext& context) {
  DrawFrameLine(context);
  if (context.titleBarShown) DrawPaletteTitleBar(context);
  DrawPaletteTabRow(context);
  if ((context.variation & kTabbedVariation) == kTabbedVariation) {
    DrawWindowMenuButton(context.window, context.tabRow, false);
  }
  if (context.titleBarShown) DrawPaletteBoxes(context);
}

void DrawPart(const PaletteFrameContext& context) {
  switch (context.part) {
    case kPaletteNoPart:
      DrawWholeFrame(context);
      break;
    case kPaletteGrowPart:
      DrawGrowBox(context);
      break;
    case kPaletteClosePart:
      DrawPaletteBoxFeedback(context, PaletteBox::kClose);
      break;
    case kPaletteZoomPart:
    case kPaletteZoomOutPart:
      DrawPaletteBoxFeedback(context, PaletteBox::kZoom);
      break;
    case kPaletteTabRowPart:
      DrawPaletteTabRow(context);
      break;
    default:
      break;
  }
}

bool IsWidgetPart(int16_t part) {
  // Relies on the numeric order of the part codes; a part added between these two is accepted as a
  // widget too.
  return part >= kPaletteContentPart && part <= kPaletteZoomOutPart;
}

// Each widget request flips the window's pressed byte: the platform asks twice per click.
bool ToggleWidgetPressed(WindowRef window) {
  PaletteDefinitionData* block = GetPaletteDefinitionBlock(window);
  if (block == nullptr) return false;
  const bool pressed = block->widgetPressed == 0;
  block->widgetPressed = pressed ? 1 : 0;
  return pressed;
}

// The content port's clip within its visible region, in global coordinates.
void ContentDrawingArea(WindowRef window, RgnHandle area) {
  const CGrafPtr port = GetWindowPort(window);
  RegionHolder visible;
  GetPortClipRegion(port, area);
  GetPortVisibleRegion(port, visible.Get());
  SectRgn(area, visible.Get(), area);
  // LocalToGlobal works on the current port, so the content port has to be made current first. Its
  // local origin in global coordinates is then the distance to move the region: an origin at 300,
  // 200 shifts it by 300 across and 200 down.
  PortSaver current(port);
  Point origin{0, 0};
  LocalToGlobal(&origin);
  OffsetRgn(area, origin.h, origin.v);
}

}  // namespace

// Whole-frame and tab row requests use the structure as their rectangle; the close and zoom parts
// narrow it to their box. The unnamed argument is ignored.
void DrawPaletteFrame(uint16_t variation, WindowRef window, int16_t part, int32_t tabIndex, int32_t,
                      uint16_t tabPressed) {
  const bool whole = part == kPaletteNoPart || part == kPaletteTabRowPart;
  if (!whole && !IsWidgetPart(part)) return;
  PortSaver port(GetWindowStructurePort(window));
  ClipSaver clip;
  const GlobalPortCoordinates global;
  PaletteFrameContext context = MakePaletteFrameContext(variation, window, part);
  context.tabIndex = tabIndex;
  context.tabPressed = (tabPressed & kTabPressedBit) != 0;
  RegionHolder area;
  // Read after the switch to global coordinates, so the clip is in the same system as the
  // context's rectangles.
  GetClip(area.Get());
  Rect drawing = context.structure;
  if (!whole) {
    context.widgetPressed = ToggleWidgetPressed(window);
    // The grow box lies in the content, so its drawing is limited by the content port's clip
    // instead of the structure port's.
    if (part == kPaletteGrowPart) ContentDrawingArea(window, area.Get());
    if (part == kPaletteClosePart) drawing = context.closeBox;
    if (part == kPaletteZoomPart || part == kPaletteZoomOutPart) drawing = context.zoomBox;
    // Nothing is drawn for these parts, but the pressed byte has been flipped by now, as for every
    // widget part.
    if (part == kPaletteContentPart || part == kPaletteDragPart) return;
  }
  const PenStateSaver pen;
  const ColorPatternState colors;
  const TextStateSaver text;
  DrawOnEachScreen(context, drawing, area.Get(), [&context] { DrawPart(context); });
}

// Draws like the tab row part of DrawPaletteFrame, but only within the given row and without
// touching the pressed byte of the widgets.
void DrawTabPressed(WindowRef window, int32_t tabIndex, bool pressed, const Rect& row) {
  const uint16_t variation = GetWindowVariationCode(window);
  PortSaver port(GetWindowStructurePort(window));
  ClipSaver clip;
  const GlobalPortCoordinates global;
  PaletteFrameContext context = MakePaletteFrameContext(variation, window, kPaletteTabRowPart);
  context.tabIndex = tabIndex;
  context.tabPressed = pressed;
  RegionHolder area;
  GetClip(area.Get());
  const PenStateSaver pen;
  const ColorPatternState colors;
  const TextStateSaver text;
  DrawOnEachScreen(context, row, area.Get(), [&context] { DrawPaletteTabRow(context); });
}

// Sets no pen or colour for the lines, so the caller's pen mode decides how the outline appears
// and whether it can be removed again.
void DrawGrowOutline(const Rect& bounds, uint16_t variation, bool hasTitleBar) {
  Rect outline = bounds;
  InsetRect(&outline, -1, -1);
  DrawPaletteLine(outline.left, outline.bottom - kOutlineGrowOffset, outline.right - 1,
                  outline.bottom - kOutlineGrowOffset);
  DrawPaletteLine(outline.right - kOutlineGrowOffset, outline.top,
                  outline.right - kOutlineGrowOffset, outline.bottom - 1);
  Rect whole = outline;
  if ((variation & kTopTitleBarVariation) != 0) {
    const bool tabbed = (variation & kTabbedVariation) == kTabbedVariation;
    // Built upwards from the content: the tab row, if there is one, lies above it and the title
    // bar above that. With bounds starting at 100 the outline's top is 99, and each bar present is
    // subtracted from that.
    const int32_t titleEdge = outline.top - (tabbed ? kPaletteTabRowHeight : 0);
    whole.top = ClampToShort(titleEdge - (hasTitleBar ? kPaletteTitleBarHeight : 0));
    FrameRect(&whole);
    DrawPaletteLine(whole.left, titleEdge, whole.right - 1, titleEdge);
  } else if ((variation & kSideTitleBarVariation) != 0) {
    whole.left = ClampToShort(outline.left - (hasTitleBar ? kPaletteTitleBarHeight : 0));
    FrameRect(&whole);
    DrawPaletteLine(outline.left, whole.top, outline.left, whole.bottom - 1);
  } else {
    FrameRect(&whole);
    DrawDropShadow(whole);
  }
}

// The reserved value is passed through and has no effect, as DrawPaletteFrame ignores that
// argument.
void RedrawTabsProc(WindowRef window, int32_t tabIndex, int32_t reserved, bool pressed) {
  if (!IsWindowVisible(window)) return;
  DrawPaletteFrame(GetWindowVariationCode(window), window, kPaletteTabRowPart, tabIndex, reserved,
                   pressed ? kTabPressedBit : 0);
}

// The mark is drawn in exclusive-or mode, so a second call with the same arguments removes it.
// Every call must therefore be paired, with nothing drawn over the mark in between.
void DrawTabDropMark(WindowRef window, int32_t tabIndex, const Rect* bounds) {
  if (bounds == nullptr || tabIndex < 0) return;
  Rect row{};
  GetPaletteTabRowRect(GetWindowVariationCode(window), window, row);
  TemporaryTabRecord own(window, row);
  const std::vector<PaletteWindowData*> records = PaletteTabRecords(own.Get());
  // An index past the last tab draws nothing; the check also protects the element access below.
  if (static_cast<size_t>(tabIndex) >= records.size()) return;
  const size_t index = static_cast<size_t>(tabIndex);
  std::vector<Point> corners =
      CutTabOutline(*records[index], index + 1 < records.size() ? records[index + 1] : nullptr,
                    ClampToShort(row.right - row.left));
  // Moves the outline from its own coordinates to the top-left corner of the given bounds; their
  // width and height are not used.
  OffsetCorners(corners, bounds->left, bounds->top);
  TabOutline outline;
  outline.Build(corners);
  const PenStateSaver pen;
  Pattern gray{};
  for (int i = 0; i < 8; ++i)
    gray.pat[i] = kDropMarkGray[i];
  PenPat(&gray);
  PenMode(patXor);
  FramePoly(outline.Polygon());
}
