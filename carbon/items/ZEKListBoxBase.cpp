/*
 * Holds what list boxes share: the frame, the layout of the list area and scroll bar, and the
 * forwarding of state to them. The children sit in the dialog, not in the box, so each is
 * remembered as a pointer with a handle and reached through LiveListArea or LiveScrollBar. These
 * answer null before creation and after destruction, and the forwarding methods then skip that
 * child. Layout changes pass through SetBoundsRect, which splits the rectangle anew.
 */
#include "carbon/items/ZEKListBoxBase.h"

#include "frame/Geometry.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItemList.h"
#include "model/drawing/ZEKDrawer.h"

namespace {

constexpr const char* kScrollBarType = "ZEK Scrollbar Type";
constexpr uint32_t kOuterFrameColor = 19;
constexpr uint32_t kInnerFrameColor = 6;
constexpr uint32_t kHiddenColor = 5;

}  // namespace

ZEKListBoxBase::ZEKListBoxBase(ZEKDialog* dialog, int32_t id, const char* typeName,
                               const ZEKRect& bounds, InitProc initProc, uintptr_t userData,
                               uint32_t options)
    : ZEKEdgeItem(dialog, id, typeName, bounds, initProc, userData, options) {}

void ZEKListBoxBase::SplitRects(const ZEKRect& bounds, bool singleFrame, ZEKRect& scrollBar,
                                ZEKRect& list) {
  // Bounds of (0, 0) to (100, 200) with a double frame give r from 1 to 99 across and 1 to 199
  // down. The bar takes the full height of r at its right edge, while the list starts at (2, 2),
  // ends at 198 and stops where the bar begins.
  const ZEKRect r = singleFrame ? bounds : ZEKGeometry::InsetRect(bounds, 1);
  scrollBar = ZEKGeometry::MakeRect(int32_t{r.right} - kScrollBarWidth, r.top, r.right, r.bottom);
  list = ZEKGeometry::InsetRect(r, 1);
  list.right = scrollBar.left;
}

int32_t ZEKListBoxBase::WholeRowsTrim(int32_t areaHeight, int32_t rowHeight, bool divided) {
  if (rowHeight <= 0) return 0;
  // An area of 103 with rows of 16 leaves 7 to trim, or 8 when divided. An area of 96 leaves 0, or
  // 1 when divided.
  const int32_t remainder = areaHeight % rowHeight;
  // In C++ the remainder takes the sign of the height, so a negative height ends here.
  if (remainder < 0) return 0;
  return remainder + (divided ? 1 : 0);
}

void ZEKListBoxBase::SplitOwnRects(ZEKRect& scrollBar, ZEKRect& list) const {
  SplitRects(GetBoundsRect(), IsSingleFrame(), scrollBar, list);
}

KXErr ZEKListBoxBase::AddListArea(ZEKItem* area) {
  // The parent is set before Init, so the area's initialisation can already find its box. This
  // method takes over the area: it deletes it on either failure, and the caller must have made
  // sure that there is a parent dialog.
  area->SetParentItem(this);
  if (const KXErr result = area->Init(); result != 0) {
    delete area;
    return result;
  }
  if (const KXErr added = GetParentDialog()->GetItemList().Append(area); added != 0) {
    delete area;
    return added;
  }
  // The fields are set only after both steps have succeeded, so they do not refer to a deleted
  // area. ApplyListStyle has to follow them, as it may look up the list through LiveListArea.
  listArea_ = area;
  listAreaHandle_ = area->GetRef();
  ApplyListStyle();
  return 0;
}

ZEKItem* ZEKListBoxBase::CreateScrollBar(const ZEKRect& rect) {
  ZEKDialog* dialog = GetParentDialog();
  ZEKItem* scrollBar =
      dialog != nullptr ? dialog->CreateItem(0, kScrollBarType, rect, {}, 0, 0) : nullptr;
  if (scrollBar == nullptr) return nullptr;
  scrollBar_ = scrollBar;
  scrollBarHandle_ = scrollBar->GetRef();
  scrollBar->SetParentItem(this);
  return scrollBar;
}

ZEKItem* ZEKListBoxBase::LiveListArea() const {
  // The handle is needed because a child can be destroyed before the box, and the pointer alone
  // would not show it.
  return listArea_ != nullptr && IsAlive(listArea_, listAreaHandle_) ? listArea_ : nullptr;
}

ZEKItem* ZEKListBoxBase::LiveScrollBar() const {
  return scrollBar_ != nullptr && IsAlive(scrollBar_, scrollBarHandle_) ? scrollBar_ : nullptr;
}

void ZEKListBoxBase::TrimToWholeRows(int32_t rowHeight) {
  ZEKItem* area = LiveListArea();
  if (area == nullptr) return;
  const int32_t trim = WholeRowsTrim(ZEKGeometry::RectHeight(area->GetBoundsRect()), rowHeight,
                                     (GetItemStyle() & kDividedStyle) != 0);
  if (trim == 0) return;
  ZEKRect bounds = GetBoundsRect();
  // Only the bottom edge moves. SetBoundsRect then shortens both children by the same amount, so
  // an area of 103 with a trim of 7 becomes 96.
  bounds.bottom = ZEKGeometry::ClampToShort(int32_t{bounds.bottom} - trim);
  SetBoundsRect(bounds);
}

void ZEKListBoxBase::SetMask(uint32_t mask) {
  // The mask is kept by the area alone; before the area exists a set has no effect and GetMask
  // answers 0.
  if (ZEKItem* area = LiveListArea()) area->SetMask(mask);
}

uint32_t ZEKListBoxBase::GetMask() const {
  const ZEKItem* area = LiveListArea();
  return area != nullptr ? area->GetMask() : 0;
}

void ZEKListBoxBase::Update() {
  if (ZEKItem* area = LiveListArea()) area->Update();
  if (ZEKItem* scrollBar = LiveScrollBar()) scrollBar->Update();
  ZEKEdgeItem::Update();
}

void ZEKListBoxBase::Enable(bool enable) {
  if (enable == IsEnabled()) return;
  ZEKEdgeItem::Enable(enable);
  if (ZEKItem* area = LiveListArea()) area->Enable(enable);
}

void ZEKListBoxBase::DefaultDraw(ZEKDrawer* drawer) {
  if (drawer == nullptr) return;
  const ZEKRect bounds = drawer->GetBoundsRect();
  const bool visible = IsVisible();
  if (IsSingleFrame()) {
    drawer->SetColor(visible ? kInnerFrameColor : kHiddenColor);
    drawer->DrawRect(bounds);
    return;
  }
  drawer->SetColor(visible ? kOuterFrameColor : kHiddenColor);
  drawer->DrawRect(bounds);
  drawer->SetColor(visible ? kInnerFrameColor : kHiddenColor);
  // The inner frame lies one pixel inside the outer one, matching the inset that SplitRects uses
  // for a double frame.
  drawer->DrawRect(ZEKGeometry::InsetRect(bounds, 1));
}

void ZEKListBoxBase::Show(bool show) {
  ZEKEdgeItem::Show(show);
  if (ZEKItem* area = LiveListArea()) area->Show(show);
  if (ZEKItem* scrollBar = LiveScrollBar()) scrollBar->Show(show);
}

int32_t ZEKListBoxBase::Activate(bool on) {
  ZEKItem* area = LiveListArea();
  return area != nullptr ? area->Activate(on) : 0;
}

bool ZEKListBoxBase::IsActive() const {
  const ZEKItem* area = LiveListArea();
  return area != nullptr && area->IsActive();
}

int32_t ZEKListBoxBase::ActivateWith(ZEKTracker* tracker, bool on) {
  ZEKItem* area = LiveListArea();
  return area != nullptr ? area->ActivateWith(tracker, on) : 0;
}

void ZEKListBoxBase::SetBoundsRect(const ZEKRect& rect) {
  ZEKItem::SetBoundsRect(rect);
  ZEKRect barRect{};
  ZEKRect listRect{};
  SplitRects(rect, IsSingleFrame(), barRect, listRect);
  if (ZEKItem* area = LiveListArea()) area->SetBoundsRect(listRect);
  if (ZEKItem* scrollBar = LiveScrollBar()) scrollBar->SetBoundsRect(barRect);
}

ZEKItem* ZEKListBoxBase::GetChildItem(int32_t index) {
  switch (index) {
    case 1:
      return LiveScrollBar();
    case 2:
      return LiveListArea();
    default:
      return nullptr;
  }
}

void ZEKListBoxBase::SetItemStyle(int32_t style) {
  // The comparison needs the old style, so it is made before the new one is stored.
  const bool frameChanged = ((style ^ GetItemStyle()) & kSingleFrameStyle) != 0;
  ZEKEdgeItem::SetItemStyle(style);
  ApplyListStyle();
  // The bounds are unchanged, but setting them again splits them for the new frame and moves the
  // children.
  if (frameChanged) SetBoundsRect(GetBoundsRect());
}
