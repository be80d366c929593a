// A tree entry's rectangles and its coordinate conversions, in 32 bits until a 16-bit rectangle
// is asked for.
#include "frame/Geometry.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKListEntry.h"

// The entry's own row gives the height, or 0 when it is hidden, and an expanded branch adds its
// child list's content. A hidden row can therefore still span its children: with rows of 20 and
// children of 60, the result is 80 shown and 60 hidden.
Rect32 ZEKListEntry::GetExtent() const {
  const ZEKHierarchyList* level = owningList_;
  if (level == nullptr) return {};
  int64_t height = rowHidden_ != 0 ? 0 : level->GetEntryHeight();
  int64_t width = level->GetEntryWidth();
  if (childList_ != nullptr) {
    // Runs before the child list is asked for its content height; keep this order.
    level->PassOverridesTo(*childList_);
    width = level->GetRowWidth();
    if (expanded_ != 0) height += childList_->GetContentHeight();
  }
  // The fields run top, left, bottom, right. Sums stay in 64 bits until here, so an overlong
  // branch stops at the 32-bit limit instead of wrapping.
  return {0, 0, ZEKGeometry::Saturate32(height), ZEKGeometry::Saturate32(width)};
}

ZEKRect ZEKListEntry::GetLocalRect() const {
  return ZEKGeometry::ClampRect(GetExtent());
}

Rect32 ZEKListEntry::GetRectInRoot() const {
  Rect32 rect = GetExtent();
  // Without a level to be placed in, the rectangle keeps its origin at 0, 0.
  if (owningList_ == nullptr || IsDetached()) return rect;
  owningList_->AddEntryOffset(*this, rect);
  owningList_->AddNestedEntryOffset(rect);
  return rect;
}

ZEKRect ZEKListEntry::GetBoundsRect() const {
  return ZEKGeometry::ClampRect(GetRectInRoot());
}

Rect32 ZEKListEntry::GetExpandArrowRect() const {
  const ZEKHierarchyList* level = owningList_;
  if (level == nullptr) return {};
  // The steps of the levels below the root, and the extra indentation of every level.
  int64_t left = level->GetTotalIndentation();
  // The root's own step is not added. Two levels below it, with steps of 16 and an extra
  // indentation of 4, left is 4 + 16 + 16 = 36 and right is 52.
  for (const ZEKHierarchyList* at = level; !at->IsRoot();) {
    left += at->GetIndentationWidth();
    const ZEKHierarchyList* above = at->GetParentEntry()->GetList();
    if (above == nullptr) break;
    at = above;
  }
  const int64_t height = level->GetEntryHeight();
  // A level without an indentation step gets a square arrow as wide as the row is high.
  const int64_t width = level->GetIndentationWidth() != 0 ? level->GetIndentationWidth() : height;
  return {0, ZEKGeometry::Saturate32(left), ZEKGeometry::Saturate32(height),
          ZEKGeometry::Saturate32(left + width)};
}

bool ZEKListEntry::IsInView() const {
  const int32_t index = GetIndex();
  // A negative index ends the test before owningList_ is used.
  return index >= 0 && owningList_->IsEntryInView(index);
}

void ZEKListEntry::ScrollIntoView() {
  const int32_t index = GetIndex();
  if (index >= 0) owningList_->ScrollEntryIntoView(index);
}

void ZEKListEntry::EntryToWindowPoint(Point32& point) const {
  if (owningList_ != nullptr && !IsDetached()) owningList_->EntryToWindowPoint(*this, point);
}

void ZEKListEntry::WindowToEntryPoint(Point32& point) const {
  if (owningList_ != nullptr && !IsDetached()) owningList_->WindowToEntryPoint(*this, point);
}

void ZEKListEntry::EntryToWindowRect(Rect32& rect) const {
  Point32 topLeft{rect.top, rect.left};
  Point32 bottomRight{rect.bottom, rect.right};
  EntryToWindowPoint(topLeft);
  EntryToWindowPoint(bottomRight);
  rect = {topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

void ZEKListEntry::LocalToScreenPoint(ZEKPoint& point) const {
  Point32 at = ZEKGeometry::ToPoint32(point);
  EntryToWindowPoint(at);
  // A point far outside ends at the 16-bit limit, so converting it back need not give the starting
  // point.
  point = ZEKGeometry::ClampPoint(at);
}

void ZEKListEntry::ScreenToLocalPoint(ZEKPoint& point) const {
  Point32 at = ZEKGeometry::ToPoint32(point);
  WindowToEntryPoint(at);
  point = ZEKGeometry::ClampPoint(at);
}

void ZEKListEntry::LocalToScreenRect(ZEKRect& rect) const {
  Rect32 at = ZEKGeometry::ToRect32(rect);
  EntryToWindowRect(at);
  rect = ZEKGeometry::ClampRect(at);
}

void ZEKListEntry::ScreenToLocalRect(ZEKRect& rect) const {
  Point32 topLeft{rect.top, rect.left};
  Point32 bottomRight{rect.bottom, rect.right};
  WindowToEntryPoint(topLeft);
  WindowToEntryPoint(bottomRight);
  rect = ZEKGeometry::ClampRect({topLeft.v, topLeft.h, bottomRight.v, bottomRight.h});
}
