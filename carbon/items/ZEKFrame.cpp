/*
 * Keeps a frame's rectangle large enough for its outline and paints or erases the outline with its
 * title. A change of style or bounds ends in SetBoundsRect, which takes the minimum from the
 * current style. Drawing goes from DefaultDraw to DrawVisible or Erase; DrawVisible paints the
 * outline first and then cuts the title's gap out of it.
 */
#include "carbon/items/ZEKFrame.h"

#include "carbon/dialogs/DialogContext.h"
#include "frame/Geometry.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/drawing/ZEKDrawer.h"

namespace {

using ZEKGeometry::ClampToShort;
using ZEKGeometry::RectHeight;
using ZEKGeometry::RectWidth;

ZEKFontMetrics FontMetricsOf(ZEKDrawer& drawer) {
  ZEKFontMetrics metrics{};
  drawer.GetFontMetrics(metrics);
  return metrics;
}

}  // namespace

ZEKFrame::ZEKFrame(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                   uintptr_t userData, uint32_t options)
    : ZEKEdgeItem(dialog, id, ZEKItemType::kFrame, bounds, initProc, userData, options) {
  // Virtual calls in a constructor stop at this class, so this runs ZEKFrame's own SetItemStyle
  // and an override further down is not reached.
  SetItemStyle(DialogContext::IsSystem10OrLater() ? kGreyStyle : kEtchedStyle);
  ReapplyBounds();
}

ZEKFrame::~ZEKFrame() {
  BeginDestroy();
}

int32_t ZEKFrame::FrameWidth(int32_t style) {
  return style == kSunkenStyle || style == kRaisedStyle || style == kEtchedStyle ? 2 : 1;
}

void ZEKFrame::SetBoundsRect(const ZEKRect& rect) {
  const int32_t least = FrameWidth(GetItemStyle());
  ZEKRect widened = rect;
  // The sum is made in 32 bits and clamped, so it cannot wrap. With an etched style, left 10 and
  // right 11 become 10 and 12.
  if (RectWidth(widened) < least) widened.right = ClampToShort(int32_t{widened.left} + least);
  if (RectHeight(widened) < least) widened.bottom = ClampToShort(int32_t{widened.top} + least);
  ZEKEdgeItem::SetBoundsRect(widened);
}

void ZEKFrame::SetItemStyle(int32_t style) {
  // The style must be stored first, because SetBoundsRect reads it to find the minimum size.
  ZEKEdgeItem::SetItemStyle(style);
  ReapplyBounds();
}

void ZEKFrame::ReapplyBounds() {
  SetBoundsRect(GetBoundsRect());
}

void ZEKFrame::DefaultDraw(ZEKDrawer* drawer) {
  if (drawer == nullptr) return;
  if (IsVisible()) {
    DrawVisible(*drawer);
  } else {
    Erase(*drawer);
  }
}

void ZEKFrame::DrawOutline(ZEKDrawer& drawer, const ZEKRect& rect) const {
  switch (GetItemStyle()) {
    case kGreyStyle:
      drawer.SetColor(ZEKColors::kDisabled);
      drawer.DrawRect(rect);
      break;
    case kSunkenStyle:
      drawer.DrawSunkenRect(rect);
      break;
    case kRaisedStyle:
      drawer.DrawRaisedRect(rect);
      break;
    case kEtchedStyle:
      drawer.DrawEtchedRect(rect);
      break;
    default:
      drawer.DrawRect(rect);
      break;
  }
}

// The title sits in a gap of the top edge, m / 3 wider than the text on each side, and the edge
// is lowered to run through the title's middle.
void ZEKFrame::DrawVisible(ZEKDrawer& drawer) const {
  ZEKRect r = drawer.GetBoundsRect();
  ZEKRect title = ZEKGeometry::ZeroRect();
  const ZEKString text = GetText();
  if (!text.IsEmpty()) {
    const ZEKFontMetrics metrics = FontMetricsOf(drawer);
    // A frame no taller than a text line gets no title: the rectangle stays zero and only the
    // outline is drawn.
    if (RectHeight(r) > metrics.height) {
      const int64_t m = metrics.widest;
      const int64_t left = r.left + m;
      // With r.left 0, m 12 and a text 40 wide, the text starts at 12 and the title spans 8 to 56.
      title = ZEKGeometry::MakeRect(left - m / 3, r.top, left + drawer.GetTextWidth(text) + m / 3,
                                    int64_t{r.top} + metrics.height);
      // For a height of 16 and a top of 0 the edge moves to 8, while the title keeps 0 to 16.
      r.top = ClampToShort(int64_t{r.top} + metrics.height / 2);
    }
  }
  DrawOutline(drawer, r);
  if (ZEKGeometry::IsZeroSizeRect(title)) return;
  const int32_t f = FrameWidth(GetItemStyle());
  drawer.SetColor(ZEKColors::kBackground);
  drawer.FillRect(title);
  // From the title's left to the frame's right, this clears the strip above the lowered edge and
  // the next fill the strip below it. The second starts f below the edge and stops f before the
  // right side, so both lines survive.
  drawer.FillRect({title.top, title.left, r.top, r.right});
  drawer.FillRect(
      ZEKGeometry::MakeRect(title.left, int64_t{r.top} + f, int64_t{r.right} - f, title.bottom));
  // The fills left the background colour set, so the text needs its own.
  drawer.SetColor(IsEnabled() ? ZEKColors::kForeground : ZEKColors::kDisabled);
  drawer.DrawTextCentered(text, title);
}

// Paints over whatever a visible frame of this style could have drawn.
void ZEKFrame::Erase(ZEKDrawer& drawer) const {
  ZEKRect r = drawer.GetBoundsRect();
  drawer.SetColor(ZEKColors::kBackground);
  drawer.DrawRect(r);
  if (GetItemStyle() == kEtchedStyle) {
    r = ZEKGeometry::InsetRect(r, 1);
    drawer.DrawRect(r);
  }
  if (GetText().IsEmpty()) return;
  const int32_t height = FontMetricsOf(drawer).height;
  if (RectHeight(r) > height) {
    // The band is a whole line high, so it covers the top edge as well, which a title lowers by
    // half a line.
    drawer.FillRect(ZEKGeometry::MakeRect(r.left, r.top, r.right, int64_t{r.top} + height));
  }
}
