#include "carbon/items/ZEKListBox.h"

#include "carbon/items/ZEKListItem.h"
#include "frame/ErrorCodes.h"
#include "frame/Geometry.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItemList.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/ZEKList.h"

namespace {

constexpr const char* kScrollBarType = "ZEK Scrollbar Type";
constexpr uint32_t kOuterFrameColor = 19;
constexpr uint32_t kInnerFrameColor = 6;
constexpr uint32_t kHiddenColor = 5;

}  // namespace

ZEKListBox::ZEKListBox(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                       uintptr_t userData, uint32_t options)
    : ZEKEdgeItem(dialog, id, ZEKItemType::kListBox, bounds, initProc, userData, options) {}

ZEKListBox::~ZEKListBox() {
  BeginDestroy();
}

void ZEKListBox::SplitRects(const ZEKRect& bounds, bool singleFrame, ZEKRect& scrollBar,
                            ZEKRect& list) {
  const ZEKRect r = singleFrame ? bounds : ZEKGeometry::InsetRect(bounds, 1);
  scrollBar = ZEKGeometry::MakeRect(int32_t{r.right} - kScrollBarWidth, r.top, r.right, r.bottom);
  list = ZEKGeometry::InsetRect(r, 1);
  list.right = scrollBar.left;
}

ZEKListItem* ZEKListBox::LiveListItem() const {
  return listItem_ != nullptr && IsAlive(listItem_, listItemHandle_) ? listItem_ : nullptr;
}

ZEKItem* ZEKListBox::LiveScrollBar() const {
  return scrollBar_ != nullptr && IsAlive(scrollBar_, scrollBarHandle_) ? scrollBar_ : nullptr;
}

void ZEKListBox::SetMask(uint32_t mask) {
  if (ZEKListItem* item = LiveListItem()) item->SetMask(mask);
}

uint32_t ZEKListBox::GetMask() const {
  const ZEKListItem* item = LiveListItem();
  return item != nullptr ? item->GetMask() : 0;
}

void ZEKListBox::Update() {
  if (ZEKListItem* item = LiveListItem()) item->Update();
  if (ZEKItem* scrollBar = LiveScrollBar()) scrollBar->Update();
  ZEKEdgeItem::Update();
}

void ZEKListBox::Enable(bool enable) {
  if (enable == IsEnabled()) return;
  ZEKEdgeItem::Enable(enable);
  if (ZEKListItem* item = LiveListItem()) item->Enable(enable);
}

KXErr ZEKListBox::DefaultInit() {
  ZEKDialog* dialog = GetParentDialog();
  if (dialog == nullptr) return kErrParameter;
  ZEKRect barRect{};
  ZEKRect listRect{};
  SplitRects(GetBoundsRect(), (GetItemStyle() & kSingleFrameStyle) != 0, barRect, listRect);
  auto* item = new ZEKListItem(dialog, dialog->GetItemList().GetNextFreeID(false), listRect, {}, 0,
                               GetOptions());
  item->SetParentItem(this);
  if (const KXErr result = item->Init(); result != 0) {
    delete item;
    return result;
  }
  if (const KXErr added = dialog->GetItemList().Append(item); added != 0) {
    delete item;
    return added;
  }
  listItem_ = item;
  listItemHandle_ = item->GetRef();
  ApplyStyleToList();
  if (ZEKItem* scrollBar = dialog->CreateItem(0, kScrollBarType, barRect, {}, 0, 0)) {
    scrollBar_ = scrollBar;
    scrollBarHandle_ = scrollBar->GetRef();
    scrollBar->SetParentItem(this);
    item->GetList()->SetScrollBar(scrollBar);
  }
  if ((GetItemStyle() & kSingleFrameStyle) == 0) TrimToWholeRows();
  return 0;
}

void ZEKListBox::TrimToWholeRows() {
  ZEKListItem* item = LiveListItem();
  if (item == nullptr) return;
  const int32_t rowHeight = item->GetList()->GetEntryHeight();
  if (rowHeight <= 0) return;
  const int32_t height = ZEKGeometry::RectHeight(item->GetBoundsRect());
  const int32_t remainder = height % rowHeight;
  if (remainder < 0) return;
  const int32_t trim = remainder + ((GetItemStyle() & kDividedStyle) != 0 ? 1 : 0);
  ZEKRect bounds = GetBoundsRect();
  bounds.bottom = ZEKGeometry::ClampToShort(int32_t{bounds.bottom} - trim);
  SetBoundsRect(bounds);
}

void ZEKListBox::DefaultDraw(ZEKDrawer* drawer) {
  if (drawer == nullptr) return;
  const ZEKRect bounds = drawer->GetBoundsRect();
  const bool visible = IsVisible();
  if ((GetItemStyle() & kSingleFrameStyle) != 0) {
    drawer->SetColor(visible ? kInnerFrameColor : kHiddenColor);
    drawer->DrawRect(bounds);
    return;
  }
  drawer->SetColor(visible ? kOuterFrameColor : kHiddenColor);
  drawer->DrawRect(bounds);
  drawer->SetColor(visible ? kInnerFrameColor : kHiddenColor);
  drawer->DrawRect(ZEKGeometry::InsetRect(bounds, 1));
}

void ZEKListBox::Show(bool show) {
  ZEKEdgeItem::Show(show);
  if (ZEKListItem* item = LiveListItem()) item->Show(show);
  if (ZEKItem* scrollBar = LiveScrollBar()) scrollBar->Show(show);
}

int32_t ZEKListBox::Activate(bool on) {
  ZEKListItem* item = LiveListItem();
  return item != nullptr ? item->Activate(on) : 0;
}

bool ZEKListBox::IsActive() const {
  const ZEKListItem* item = LiveListItem();
  return item != nullptr && item->IsActive();
}

int32_t ZEKListBox::ActivateWith(ZEKTracker* tracker, bool on) {
  ZEKListItem* item = LiveListItem();
  return item != nullptr ? item->ActivateWith(tracker, on) : 0;
}

void ZEKListBox::SetBoundsRect(const ZEKRect& rect) {
  ZEKItem::SetBoundsRect(rect);
  ZEKRect barRect{};
  ZEKRect listRect{};
  SplitRects(rect, (GetItemStyle() & kSingleFrameStyle) != 0, barRect, listRect);
  if (ZEKListItem* item = LiveListItem()) item->SetBoundsRect(listRect);
  if (ZEKItem* scrollBar = LiveScrollBar()) scrollBar->SetBoundsRect(barRect);
}

void ZEKListBox::SetFont(int32_t font) {
  ZEKEdgeItem::SetFont(font);
  if (ZEKListItem* item = LiveListItem()) item->SetFont(font);
}

ZEKList* ZEKListBox::GetList() {
  ZEKListItem* item = LiveListItem();
  return item != nullptr ? item->GetList() : nullptr;
}

void ZEKListBox::ApplyStyleToList() {
  ZEKList* list = GetList();
  if (list == nullptr) return;
  const int32_t style = GetItemStyle();
  list->SetMultiSelect((style & kMultiSelectStyle) != 0);
  list->SetDivided((style & kDividedStyle) != 0);
  list->SetMultiColumn((style & kMultiColumnStyle) != 0);
}

void ZEKListBox::SetItemStyle(int32_t style) {
  const bool frameChanged = ((style ^ GetItemStyle()) & kSingleFrameStyle) != 0;
  ZEKEdgeItem::SetItemStyle(style);
  ApplyStyleToList();
  if (frameChanged) SetBoundsRect(GetBoundsRect());
}

ZEKItem* ZEKListBox::GetChildItem(int32_t index) {
  switch (index) {
    case 1:
      return LiveScrollBar();
    case 2:
      return LiveListItem();
    default:
      return nullptr;
  }
}
