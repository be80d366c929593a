/*
 * Builds the tree's list area, text edit and scroll bar, and ties their lifetimes to the box.
 * DefaultInit creates them in that order and connects the scroll bar to the tree. Children can die
 * before the box, so later access goes through the Live functions, which answer null for a dead
 * one; callers must accept null.
 */
#include "carbon/items/ZEKHierarchyListBox.h"

#include "carbon/items/ZEKHierarchyListItem.h"
#include "frame/ErrorCodes.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItemList.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKInPlaceEdit.h"

ZEKHierarchyListBox::ZEKHierarchyListBox(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                                         InitProc initProc, uintptr_t userData, uint32_t options)
    : ZEKListBoxBase(dialog, id, ZEKItemType::kHierarchyListBox, bounds, initProc, userData,
                     options) {}

ZEKHierarchyListBox::~ZEKHierarchyListBox() {
  BeginDestroy();
  // A dying dialog deletes every item itself; Destroy does nothing then.
  if (ZEKItem* edit = LiveEditItem()) {
    // The edit in progress is forgotten before its item goes, so ZEKInPlaceEdit is not left
    // holding a destroyed item.
    EndEdit();
    edit->Destroy();
  }
  if (ZEKItem* area = LiveListArea()) area->Destroy();
  if (ZEKItem* scrollBar = LiveScrollBar()) scrollBar->Destroy();
}

ZEKItem* ZEKHierarchyListBox::LiveEditItem() const {
  // The pointer is not reset when the edit dies elsewhere; the handle stored with it tells whether
  // it may still be used.
  return editItem_ != nullptr && IsAlive(editItem_, editItemHandle_) ? editItem_ : nullptr;
}

void ZEKHierarchyListBox::CreateEditItem() {
  ZEKDialog* dialog = GetParentDialog();
  ZEKItem* edit = dialog != nullptr
                      ? dialog->CreateItem(0, ZEKItemType::kTextEdit, kEditBounds, {}, 0, 0)
                      : nullptr;
  // Without an edit the members stay null, and EndEdit and the destructor simply skip it.
  if (edit == nullptr) return;
  editItem_ = edit;
  editItemHandle_ = edit->GetRef();
  edit->SetParentItem(this);
  edit->Show(false);
  edit->SetNotifyProc(&ZEKHierarchyList::EditNotifyProc);
}

void ZEKHierarchyListBox::EndEdit() {
  ZEKItem* edit = LiveEditItem();
  if (edit == nullptr) return;
  // Only an edit in this box's own item is cleared; one in progress in another box goes on.
  if (ZEKInPlaceEdit::GetItemInUse() == edit) ZEKInPlaceEdit::Clear();
  edit->Show(false);
}

KXErr ZEKHierarchyListBox::DefaultInit() {
  ZEKDialog* dialog = GetParentDialog();
  if (dialog == nullptr) return kErrParameter;
  ZEKInPlaceEdit::Clear();
  ZEKRect barRect{};
  ZEKRect listRect{};
  SplitOwnRects(barRect, listRect);
  auto* item = new ZEKHierarchyListItem(dialog, dialog->GetItemList().GetNextFreeID(false),
                                        listRect, {}, 0, GetOptions());
  CreateEditItem();
  // On failure the tree is not touched. The edit already exists by then and is left to the
  // destructor.
  if (const KXErr result = AddListArea(item); result != 0) return result;
  ZEKHierarchyList* tree = item->GetHierarchyList();
  // A missing scroll bar is no error: the box still initialises, but its height is not trimmed to
  // whole rows.
  if (ZEKItem* scrollBar = CreateScrollBar(barRect)) {
    tree->AttachScrollBar(scrollBar);
    if (!IsSingleFrame()) TrimToWholeRows(tree->GetEntryHeight());
  }
  return 0;
}

void ZEKHierarchyListBox::Show(bool show) {
  // The edit is ended before the base hides the box; showing the box does not bring the edit back
  // here.
  if (!show) EndEdit();
  ZEKListBoxBase::Show(show);
}

ZEKHierarchyList* ZEKHierarchyListBox::GetHierarchyList() {
  ZEKItem* area = LiveListArea();
  return area != nullptr ? area->GetHierarchyList() : nullptr;
}

void ZEKHierarchyListBox::ApplyListStyle() {
  ZEKHierarchyList* tree = GetHierarchyList();
  if (tree == nullptr) return;
  const int32_t style = GetItemStyle();
  // Each setting is passed on as true or false, so removing a style bit also switches its effect
  // off at every level.
  tree->SetMultiSelectRecursive((style & kMultiSelectStyle) != 0);
  tree->SetUseDialogBackgroundRecursive((style & kDividedStyle) != 0);
  tree->SetMultiColumnRecursive((style & kMultiColumnStyle) != 0);
}

ZEKItem* ZEKHierarchyListBox::GetChildItem(int32_t index) {
  // The base answers for the other indexes; 3 gives null once the edit is gone.
  return index == 3 ? LiveEditItem() : ZEKListBoxBase::GetChildItem(index);
}
