#include <algorithm>
#include <cstdint>

#include "carbon/drawing/MacDrawer.h"
#include "carbon/items/ListDrawing.h"
#include "carbon/windows/HostPortHolder.h"
#include "frame/Geometry.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/drawing/ZEKDrawerSavers.h"
#include "model/lists/Rect32.h"
#include "model/lists/ZEKHierarchyList.h"

namespace {

constexpr uint32_t kClosingLineColor = 15;

// Where the geometry item's local origin lies on the screen.
Point32 ScreenOrigin(const ZEKItem* geometry) {
  ZEKPoint origin{0, 0};
  if (geometry != nullptr) geometry->LocalToScreenPoint(origin);
  return ZEKGeometry::ToPoint32(origin);
}

// Where the screen's origin lies in a dialog's or an item's local coordinates.
Point32 LocalOfScreenOrigin(const ZEKBase* base) {
  ZEKPoint origin{0, 0};
  if (base != nullptr) base->ScreenToLocalPoint(origin);
  return ZEKGeometry::ToPoint32(origin);
}

// An entry's extent in the dialog's local coordinates.
Rect32 ExtentInDialog(const ZEKListEntry& entry, Point32 dialogOfScreen) {
  Rect32 rect = entry.GetExtent();
  entry.EntryToWindowRect(rect);
  ZEKGeometry::OffsetRect32(rect, dialogOfScreen.v, dialogOfScreen.h);
  return rect;
}

// The part of clip inside rect, in coordinates relative to rect's top-left corner.
ZEKRect ClipRelativeTo(const ZEKRect& rect, const ZEKRect& clip) {
  const ZEKRect inside = ZEKGeometry::SectRect(rect, clip);
  return ZEKGeometry::OffsetRectNegative(inside, ZEKGeometry::TopLeft(rect));
}

// The entry's drawing rectangle lent to the entry while it draws, and taken back however the
// drawing ends.
class PeerDataLoan : public Tessel::NoCopy {
 public:
  PeerDataLoan(ZEKListEntry& entry, const Rect32& extent, const ZEKSpace::CallbackTarget* handle)
      : entry_(entry), handle_(handle) {
    entry_.SetPeerData(&extent);
  }
  ~PeerDataLoan() {
    if (ZEKListEntry::IsAlive(&entry_, handle_)) entry_.SetPeerData(nullptr);
  }

 private:
  ZEKListEntry& entry_;
  const ZEKSpace::CallbackTarget* handle_;
};

// What a level draws with: its geometry item, the owner item whose plug-in and focus rule the
// drawing, and the geometry item's dialog.
struct DrawingParts {
  ZEKItem* geometry;
  ZEKItem* owner;
  ZEKDialog* dialog;
  bool Complete() const { return geometry != nullptr && owner != nullptr && dialog != nullptr; }
};

DrawingParts PartsOf(const ZEKHierarchyList& level) {
  ZEKItem* geometry = level.GetGeometryItem();
  return {geometry, level.GetOwnerItem(),
          geometry != nullptr ? geometry->GetParentDialog() : nullptr};
}

// Fills a rectangle of the drawer with the colour the drawer has, clipped to it.
void ClipAndFill(ZEKDrawer& drawer, const ZEKRect& rect) {
  drawer.ClipRect(rect);
  drawer.FillRect(rect);
}

// What drawing a level's rows met: the last row's rectangle (the start one without rows), and
// whether the level is intact (no procedure destroyed it or changed its entries meanwhile).
struct DrawnRows {
  ZEKRect last;
  bool any = false;
  bool intact = true;
};

// Draws a level's rows from its first visible one with the row drawer, each row clipped to clip,
// until a row starts below stopBelow (dialog coordinates).
DrawnRows DrawRows(ZEKHierarchyList& level, MacDrawer& rows, const ZEKRect& clip, int64_t stopBelow,
                   Point32 dialogOfScreen, bool resetRowTail, const ZEKRect& start) {
  DrawnRows drawn{start};
  const ZEKSpace::CallbackTarget* handle = level.GetRef();
  const uint64_t mutations = level.GetMutationCount();
  for (int32_t i = std::max(level.GetFirstVisibleRow(), 0); i < level.Count(); ++i) {
    ZEKListEntry* entry = level.GetEntryAtIndex(i);
    // The entry sees its extent in its own coordinates; the drawing uses a converted copy.
    const Rect32 extent = entry->GetExtent();
    const Rect32 inDialog = ExtentInDialog(*entry, dialogOfScreen);
    if (inDialog.top > stopBelow) break;
    drawn.last = ZEKGeometry::ClampRect(inDialog);
    drawn.any = true;
    rows.SetBoundsRect(drawn.last);
    rows.ClipRect(ClipRelativeTo(drawn.last, clip));
    if (resetRowTail) level.SetRowTailDrawn(false);
    {
      const PeerDataLoan loan(*entry, extent, entry->GetRef());
      level.DrawEntryIfVisible(entry, &rows, drawn.last);
    }
    if (!ZEKHierarchyList::IsAlive(&level, handle) || level.GetMutationCount() != mutations) {
      drawn.intact = false;
      break;
    }
  }
  return drawn;
}

// Adds to point what each level from level up adds on the way to the root: the parent row when
// it is shown and the parent entry's offset in its level. Upwards one level at a time, so a deep
// chain needs no deep stack. Answers the top level reached: the root, or the level of a detached
// entry.
const ZEKHierarchyList& AddOffsetsUpToTop(const ZEKHierarchyList& level, Point32& point) {
  const ZEKHierarchyList* top = &level;
  while (const ZEKListEntry* parent = top->GetParentEntry()) {
    const ZEKHierarchyList* above = parent->GetList();
    if (above == nullptr) break;
    if (!parent->IsRowHidden()) ZEKGeometry::OffsetPoint32(point, above->GetEntryHeight(), 0);
    above->AddEntryOffsetToPoint32(*parent, point);
    top = above;
  }
  return *top;
}

}  // namespace

void ZEKHierarchyList::ListToWindowPoint(Point32& point) const {
  const ZEKHierarchyList& top = AddOffsetsUpToTop(*this, point);
  if (!top.IsRoot()) return;
  const Point32 origin = ScreenOrigin(top.GetGeometryItem());
  ZEKGeometry::OffsetPoint32(point, origin.v, origin.h);
}

void ZEKHierarchyList::WindowToListPoint(Point32& point) const {
  // The way down from the root takes off what the way up adds; the sums commute.
  Point32 offsets{};
  const ZEKHierarchyList& top = AddOffsetsUpToTop(*this, offsets);
  if (top.IsRoot()) {
    const Point32 local = LocalOfScreenOrigin(top.GetGeometryItem());
    ZEKGeometry::OffsetPoint32(point, local.v, local.h);
  }
  ZEKGeometry::OffsetPoint32(point, -int64_t{offsets.v}, -int64_t{offsets.h});
}

void ZEKHierarchyList::Draw(ZEKDrawer* drawer) {
  const DrawingParts parts = PartsOf(*this);
  if (drawer == nullptr || !parts.Complete()) return;
  ZEKItem* geometry = parts.geometry;
  ZEKItem* owner = parts.owner;
  ZEKDialog* dialog = parts.dialog;
  HostPortHolder port(owner->GetPluginRef());
  const bool active = owner->IsActive();
  ZEKRect area = geometry->GetLocalRect();
  if (GetItemOverride() != nullptr && GetRectOverride() != nullptr) area = *GetRectOverride();
  if (active) {
    drawer->DrawRect(area);
    drawer->ClipRect(ZEKGeometry::InsetRect(area, 1));
  }
  const ZEKRect bounds =
      active ? ZEKGeometry::InsetRect(geometry->GetBoundsRect(), 1) : geometry->GetBoundsRect();
  DrawnRows drawn{};
  {
    MacDrawer rows(drawer->GetPort(), bounds, geometry->GetFont(), geometry->IsRomanInputForced(),
                   DrawerPort::kKeepCurrent, DrawerClip::kInsidePortClip);
    // Before any row the last row line is an empty one at the top.
    drawn = DrawRows(*this, rows, bounds, bounds.bottom, LocalOfScreenOrigin(dialog), false,
                     {bounds.top, bounds.left, bounds.top, bounds.right});
  }
  if (!drawn.intact) return;
  ZEKRect last = drawn.last;
  dialog->LocalToScreenRect(last);
  geometry->ScreenToLocalRect(last);
  const ZEKRect local = geometry->GetLocalRect();
  const ZEKRect inner = active ? ZEKGeometry::InsetRect(local, 1) : local;
  drawer->SetColor(static_cast<uint32_t>(GetBackgroundColor()));
  if (last.top < inner.bottom && last.right < inner.right) {
    ClipAndFill(*drawer, {last.top, last.right, std::min(last.bottom, inner.bottom), inner.right});
  }
  if (last.bottom < inner.bottom) {
    ClipAndFill(*drawer, {last.bottom, inner.left, inner.bottom, inner.right});
  }
  if ((GetFlags() & kFlagCloseRows) != 0 && IsRoot() && drawn.any && last.bottom < local.bottom) {
    drawer->ClipRect(local);
    drawer->SetColor(kClosingLineColor);
    drawer->DrawRect(
        {last.bottom, local.left, ZEKGeometry::ClampToShort(last.bottom + 1), local.right});
  }
}

void ZEKHierarchyList::DrawArea(ZEKDrawer* drawer, const Rect32& area) {
  const DrawingParts parts = PartsOf(*this);
  if (drawer == nullptr || !parts.Complete()) return;
  ZEKItem* geometry = parts.geometry;
  ZEKItem* owner = parts.owner;
  ZEKDialog* dialog = parts.dialog;
  HostPortHolder port(owner->GetPluginRef());
  const ZEKRect bounds = owner->IsActive() ? ZEKGeometry::InsetRect(geometry->GetBoundsRect(), 1)
                                           : geometry->GetBoundsRect();
  if (area.top > bounds.bottom) return;
  const ZEKRect clamped = ZEKGeometry::ClampRect(area);
  DrawnRows drawn{};
  {
    MacDrawer rows(drawer->GetPort(), clamped, geometry->GetFont(), geometry->IsRomanInputForced(),
                   DrawerPort::kKeepCurrent, DrawerClip::kInsidePortClip);
    drawn = DrawRows(*this, rows, clamped, area.bottom, LocalOfScreenOrigin(dialog), true, clamped);
  }
  if (!drawn.intact) return;
  const ZEKRect& last = drawn.last;
  // The rest of the last row line, unless the row drew its own tail; never below the rows.
  if (IsRowTailDrawn() || last.top >= clamped.bottom) return;
  const ZEKRect tail = ZEKGeometry::MakeRect(
      int32_t{last.right} - clamped.left, int32_t{last.top} - clamped.top,
      int32_t{clamped.right} - clamped.left, int32_t{last.bottom} - clamped.top);
  if (tail.left >= tail.right || tail.top >= tail.bottom) return;
  drawer->SetColor(static_cast<uint32_t>(GetBackgroundColor()));
  ClipAndFill(*drawer, tail);
}

void ZEKHierarchyList::DrawEntryIfVisible(ZEKListEntry* entry, ZEKDrawer* drawer,
                                          const ZEKRect& rect) {
  const ZEKItem* geometry = GetGeometryItem();
  if (entry == nullptr || drawer == nullptr || geometry == nullptr) return;
  if (!ListDrawing::MeetsVisibleRegion(geometry->GetWindowRef(), rect) || !entry->IsInView())
    return;
  ZEKDrawerStateSaver saved(*drawer);
  entry->Draw(drawer);
}

void ZEKHierarchyList::InvalidateItemEdges() {
  if (const ZEKItem* geometry = GetGeometryItem()) ListDrawing::InvalidateItemEdges(*geometry);
}
