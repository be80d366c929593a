/*
 * Builds a flat list box from a list area and a scroll bar, and passes the box's font and style on
 * to the list. In DefaultInit the area must exist before the scroll bar can be attached to its
 * list, and trimming comes last because it lays out both children again.
 */
#include "carbon/items/ZEKListBox.h"

#include "carbon/items/ZEKListItem.h"
#include "frame/ErrorCodes.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItemList.h"
#include "model/lists/ZEKList.h"

ZEKListBox::ZEKListBox(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                       uintptr_t userData, uint32_t options)
    : ZEKListBoxBase(dialog, id, ZEKItemType::kListBox, bounds, initProc, userData, options) {}

ZEKListBox::~ZEKListBox() {
  BeginDestroy();
}

KXErr ZEKListBox::DefaultInit() {
  ZEKDialog* dialog = GetParentDialog();
  if (dialog == nullptr) return kErrParameter;
  ZEKRect barRect{};
  ZEKRect listRect{};
  SplitOwnRects(barRect, listRect);
  auto* item = new ZEKListItem(dialog, dialog->GetItemList().GetNextFreeID(false), listRect, {}, 0,
                               GetOptions());
  // On failure AddListArea has already deleted the item, so it must not be touched here.
  if (const KXErr result = AddListArea(item); result != 0) return result;
  // A box without a scroll bar is still a valid result.
  if (ZEKItem* scrollBar = CreateScrollBar(barRect)) item->GetList()->SetScrollBar(scrollBar);
  if (!IsSingleFrame()) TrimToWholeRows(item->GetList()->GetEntryHeight());
  return 0;
}

void ZEKListBox::SetFont(int32_t font) {
  ZEKListBoxBase::SetFont(font);
  if (ZEKItem* area = LiveListArea()) area->SetFont(font);
}

ZEKList* ZEKListBox::GetList() {
  ZEKItem* area = LiveListArea();
  return area != nullptr ? area->GetList() : nullptr;
}

void ZEKListBox::ApplyListStyle() {
  ZEKList* list = GetList();
  // The style can be set before DefaultInit has made the list; AddListArea applies it later.
  if (list == nullptr) return;
  const int32_t style = GetItemStyle();
  list->SetMultiSelect((style & kMultiSelectStyle) != 0);
  list->SetDivided((style & kDividedStyle) != 0);
  list->SetMultiColumn((style & kMultiColumnStyle) != 0);
}
