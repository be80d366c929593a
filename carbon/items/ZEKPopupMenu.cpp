/*
 * Draws a small arrow button and passes the choice made in its list on to a neighbouring item. A
 * number set on the button is formatted as text, and the list entry with that text is selected; in
 * the other direction, an activated entry's text, or the number parsed from it, goes to the
 * partner found through the parent. Calls that may run plug-in code are followed by handle tests,
 * since items can vanish during them. Drawing picks a round or square look by style, shows it
 * pressed while the menu is shown, and leaves the arrow to one shared routine.
 */
#include "carbon/items/ZEKPopupMenu.h"

#include <cmath>
#include <cstring>

#include <mac/MacWindows.h>

#include "frame/Geometry.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKList.h"

namespace {

// The partner is the composite's text part.
constexpr int32_t kPartnerChild = 3;
// The item font whose arrow sits one pixel further in.
constexpr int32_t kSmallArrowFont = 2;

constexpr uint32_t kArrowColor = 14;
constexpr uint32_t kPressedEdgeColor = 10;
constexpr uint32_t kPressedFaceColor = 9;
constexpr uint32_t kFaceColor = 8;
constexpr uint32_t kLightColor = 1;
constexpr uint32_t kShadowColor = 17;
constexpr uint32_t kDisabledFrameColor = 7;
constexpr uint32_t kDisabledFaceColor = 5;

// Points give the vertical coordinate first: {{2, 6}, {2, 10}} is a horizontal line in row 2 from
// column 6 to column 10.
struct Line {
  ZEKPoint from;
  ZEKPoint to;
};

// The round button's upper-left rim, lit or pressed.
constexpr Line kRimLines[] = {
    {{2, 6}, {2, 10}}, {{3, 4}, {3, 12}}, {{4, 3}, {4, 13}},
    {{6, 2}, {10, 2}}, {{4, 3}, {12, 3}}, {{3, 4}, {13, 4}},
};
// The inner shadow along the lower right, in both looks.
constexpr Line kInnerShadowLines[] = {{{5, 13}, {12, 13}}, {{13, 5}, {13, 12}}};
// The raised button's outer shadow.
constexpr Line kOuterShadowLines[] = {{{6, 14}, {10, 14}}, {{14, 6}, {14, 10}}};
// The raised button's face edges.
constexpr Line kFaceLines[] = {
    {{3, 6}, {3, 10}}, {{13, 6}, {13, 10}}, {{6, 3}, {10, 3}}, {{6, 13}, {10, 13}}};
// The pressed face's cross (left, top, right, bottom).
constexpr ZEKRect kPressedCross[] = {ZEKGeometry::MakeRect(3, 6, 15, 11),
                                     ZEKGeometry::MakeRect(6, 3, 11, 15)};

template <std::size_t N>
void DrawLines(ZEKDrawer& drawer, const Line (&lines)[N]) {
  for (const Line& line : lines)
    drawer.DrawLine(line.from, line.to);
}

bool IsRoundStyle(int32_t style) {
  return style == ZEKPopupMenu::kNumericStyle || style == ZEKPopupMenu::kHierarchicalStyle;
}

}  // namespace

ZEKPopupMenu::ZEKPopupMenu(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                           uintptr_t userData, uint32_t options)
    : ZEKPicturePushButton(dialog, id, bounds, initProc, userData, options) {
  SetItemType(kTypeName);
  SetCursorID(0, kArrowCursor);
}

ZEKPopupMenu::~ZEKPopupMenu() {
  BeginDestroy();
}

ZEKString ZEKPopupMenu::GetText() const {
  // GetList is not const: the platform lists make themselves on demand.
  ZEKList* list = const_cast<ZEKPopupMenu*>(this)->GetList();
  // A missing list and a list without an active entry both end as empty text.
  ZEKEntry* active = list != nullptr ? list->GetActiveEntry() : nullptr;
  return active != nullptr ? active->GetText() : ZEKString();
}

void ZEKPopupMenu::SetText(const ZEKString& text) {
  ZEKList* list = GetList();
  if (list == nullptr) return;
  if (ZEKEntry* entry = list->FindEntryByText(text)) {
    entry->SelectInMenu(true);
  } else {
    // The list is not touched here; only the item's known flag tells that the text matched
    // nothing.
    SetKnown(false);
  }
}

void ZEKPopupMenu::SetFloatValue(float value) {
  // Taken before the calls below, because the item must not be asked for its handle once it may be
  // gone.
  const ZEKSpace::CallbackTarget* handle = GetRef();
  ZEKPicturePushButton::SetFloatValue(value);
  // No text spells a value that is not finite: no entry is its choice.
  if (!std::isfinite(value)) {
    SetKnown(false);
    return;
  }
  ZEKString text;
  // When formatting fails, the menu's choice and the known flag stay as they are. The alive test
  // must come before SetText, which uses members.
  if (!FormatNumberText(value, &text, false) || !IsAlive(this, handle)) return;
  SetText(text);
}

void ZEKPopupMenu::EntryActivated(ZEKEntry* entry) {
  if (entry == nullptr) return;
  const ZEKString text = entry->GetText();
  ZEKItem* partner = GetPartnerItem();
  if (partner == nullptr) return;
  ZEKItem* parent = GetParentItem();
  const ZEKSpace::CallbackTarget* partnerHandle = partner->GetRef();
  // Either side can ask for a number: the button's own style or the partner's.
  const bool numeric = GetItemStyle() == kNumericStyle || partner->GetItemStyle() == kNumericStyle;
  if (!numeric) {
    partner->SetText(text);
    return;
  }
  SetKnown(true);
  // The conversion and the parent's change may call the plug-in, which may destroy any of us.
  const ZEKSpace::CallbackTarget* handle = GetRef();
  // The parent cannot be null here, since the partner was found through it.
  const ZEKSpace::CallbackTarget* parentHandle = parent->GetRef();
  ZEKString number = text;
  float value = 0.0f;
  const bool parsed = ParseNumberText(number, &value);
  if (!IsAlive(this, handle)) return;
  // The flag was set before the conversion and is read back after it, so a change made during the
  // conversion reaches the parent and partner. An entry "12" gives both the value 12; an entry
  // that does not parse leaves their values alone and passes on only this flag.
  const bool known = IsKnown();
  if (IsAlive(parent, parentHandle)) {
    if (parsed) {
      parent->SetFloatValue(value);
    } else {
      parent->SetKnown(known);
    }
  }
  // Tested separately, because changing the parent may have destroyed the partner.
  if (!IsAlive(partner, partnerHandle)) return;
  if (parsed) {
    partner->SetFloatValue(value);
  } else {
    partner->SetKnown(known);
  }
}

ZEKItem* ZEKPopupMenu::GetPartnerItem() {
  ZEKItem* parent = GetParentItem();
  return parent != nullptr ? parent->GetChildItem(kPartnerChild) : nullptr;
}

void ZEKPopupMenu::DrawArrow(ZEKDrawer* drawer, ZEKRect rect) {
  if (drawer == nullptr) return;
  if (GetItemStyle() == kPullDownStyle) {
    // The rectangle is a by-value copy, so insetting it does not disturb the caller's.
    rect = ZEKGeometry::InsetRect(rect, GetFont() == kSmallArrowFont ? 3 : 2);
    drawer->DrawDownArrow(rect);
    return;
  }
  // Subclasses such as the popup control sit their arrow further in.
  if (std::strcmp(GetItemType(), kTypeName) != 0) rect = ZEKGeometry::InsetRect(rect, 2);
  // Together the insets come to 1 pixel for an item of this exact type and 3 for one whose type
  // string differs.
  drawer->DrawRightArrow(ZEKGeometry::InsetRect(rect, 1));
}

void ZEKPopupMenu::DefaultDraw(ZEKDrawer* drawer) {
  if (drawer == nullptr) return;
  if (IsRoundStyle(GetItemStyle())) {
    DrawRoundButton(*drawer, drawer->GetBoundsRect());
  } else {
    DrawSquareButton(*drawer);
  }
}

// Bounds of left 0, top 0, right 17, bottom 17 lose one row at the bottom and then shrink on all
// sides, giving 1, 1, 16, 15.
ZEKRect ZEKPopupMenu::RoundFace(const ZEKRect& bounds) {
  return ZEKGeometry::InsetRect(
      ZEKGeometry::MakeRect(bounds.left, bounds.top, bounds.right, int64_t{bounds.bottom} - 1), 1);
}

void ZEKPopupMenu::DrawRoundButton(ZEKDrawer& drawer, const ZEKRect& bounds) {
  // A hidden round button paints nothing at all, whereas the square one clears its rectangle.
  if (!IsVisible()) return;
  ZEKRect b = RoundFace(bounds);
  if (!IsEnabled()) {
    drawer.SetColor(kShadowColor);
    drawer.FillRect(b);
    return;
  }
  ClipAboveWindow();
  drawer.DrawOval(b);
  if (menuShown_) {
    drawer.SetColor(kPressedEdgeColor);
    DrawLines(drawer, kRimLines);
    drawer.SetColor(kPressedFaceColor);
    drawer.FillRect(ZEKGeometry::InsetRect(b, 3));
    for (const ZEKRect& bar : kPressedCross)
      drawer.FillRect(bar);
    DrawLines(drawer, kInnerShadowLines);
    // Only the arrow is still to be drawn, so this shift moves it one pixel down and right to look
    // pushed in.
    b = ZEKGeometry::OffsetRect(b, {1, 1});
  } else {
    drawer.SetColor(kLightColor);
    DrawLines(drawer, kRimLines);
    drawer.SetColor(kShadowColor);
    DrawLines(drawer, kInnerShadowLines);
    DrawLines(drawer, kOuterShadowLines);
    drawer.SetColor(kFaceColor);
    drawer.FillRect(ZEKGeometry::InsetRect(b, 3));
    // Must follow the rim and shadow lines. The light line in row 3 runs from column 4 to 12, and
    // the face colour then covers columns 6 to 10, leaving light only near the ends.
    DrawLines(drawer, kFaceLines);
  }
  drawer.SetColor(kArrowColor);
  DrawArrow(&drawer, b);
}

void ZEKPopupMenu::DrawSquareButton(ZEKDrawer& drawer) {
  ZEKRect b = drawer.GetBoundsRect();
  if (!IsVisible()) {
    drawer.ClearRect(b);
    return;
  }
  if (!IsEnabled()) {
    drawer.SetColor(kDisabledFrameColor);
    drawer.DrawRect(b);
    b = ZEKGeometry::InsetRect(b, 1);
    drawer.SetColor(kDisabledFaceColor);
    drawer.FillRect(b);
    drawer.SetColor(kDisabledFrameColor);
    // The arrow reuses the frame colour set just above. For bounds 0, 0, 16, 16 it gets 2, 2, 14,
    // 14 before DrawArrow's own inset.
    DrawArrow(&drawer, ZEKGeometry::InsetRect(b, 1));
    return;
  }
  drawer.DrawRect(b);
  b = ZEKGeometry::InsetRect(b, 1);
  if (menuShown_) {
    // DrawPressed's edges and face; the arrow follows in its own colour.
    drawer.SetColor(kPressedEdgeColor);
    // These two one-pixel strips darken the top and left edges; the face then starts one pixel
    // further in, so it does not paint over them.
    drawer.DrawRect(ZEKGeometry::MakeRect(b.left, b.top, b.right, int64_t{b.top} + 1));
    drawer.DrawRect(ZEKGeometry::MakeRect(b.left, b.top, int64_t{b.left} + 1, b.bottom));
    b = ZEKGeometry::MakeRect(int64_t{b.left} + 1, int64_t{b.top} + 1, b.right, b.bottom);
    drawer.SetColor(kPressedFaceColor);
    drawer.FillRect(b);
    b = ZEKGeometry::MakeRect(b.left, b.top, int64_t{b.right} - 1, int64_t{b.bottom} - 1);
    // With bounds 0, 0, 16, 16 the face is 2, 2, 15, 15, is trimmed to 2, 2, 14, 14 and ends as 3,
    // 3, 15, 15. The raised branch ends with 2, 2, 14, 14, so the pressed arrow keeps its size and
    // moves by one pixel.
    b = ZEKGeometry::OffsetRect(b, {1, 1});
  } else {
    drawer.DrawRaisedRect(b);
    drawer.SetColor(kFaceColor);
    b = ZEKGeometry::InsetRect(b, 1);
    drawer.FillRect(b);
  }
  drawer.SetColor(kArrowColor);
  DrawArrow(&drawer, b);
}

void ZEKPopupMenu::ClipAboveWindow() {
  // Without a window the clipping is left as it was.
  if (OpaqueWindowPtr* window = GetWindowRef()) ClipAbove(window);
}
