#include "suites/DialogAdapter.h"

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/ZEKString.h"
#include "handles/RefTargets.h"
#include "model/dialogs/ItemOrderRegistry.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKModalRunner.h"
#include "model/lists/ZEKList.h"
#include "model/lists/ZEKMenuPopUp.h"
#include "suites/ItemHandles.h"
#include "suites/TextCopyOut.h"

namespace ZEKSpace {

DialogAdapter::~DialogAdapter() = default;

ZEKDialogRef DialogAdapter::Create(KXPluginRef plugin, const char* name, int32_t id, int32_t style,
                                   ZEKDialogInitProc init, uintptr_t userData, uint32_t options) {
  return ZEKDialog::Create(plugin, name, id, style, init, userData, options)->GetDialogRef();
}

int32_t DialogAdapter::Modal(KXPluginRef plugin, const char* name, int32_t id, int32_t style,
                             ZEKDialogInitProc init, uintptr_t userData, uint32_t options) {
  return ZEKModalRunner::Get().RunModal(plugin, name, id, style, init, userData, options);
}

int32_t DialogAdapter::PopupModal(KXPluginRef plugin, const char* name, int32_t id,
                                  ZEKDialogInitProc init, uintptr_t userData) {
  return ZEKModalRunner::Get().RunStyleNineModal(plugin, name, id, init, userData);
}

// The operations the dialog has under the same name.
#define ZEK_DIALOG_ADAPTER_FORWARD(...) ZEK_ADAPTER_FORWARD(DialogAdapter, __VA_ARGS__)
ZEK_DIALOG_TARGET_SLOTS(ZEK_DIALOG_ADAPTER_FORWARD)
#undef ZEK_DIALOG_ADAPTER_FORWARD

// The dialog's own plug-in reads the resources: the plug-in and the pointer passed in, and the
// first word, are not used.
ZEKItemRef DialogAdapter::CreateItemGroupFromResource(KXPluginRef, const void*, int32_t id,
                                                      ZEKUserData, ZEKUserData userData,
                                                      uint32_t options) {
  return RefOf(Object().CreateItemGroupFromResource(id, static_cast<uintptr_t>(userData), options));
}

int32_t DialogAdapter::RunModal() {
  return ZEKModalRunner::Get().RunModalFromLegacy(&Object());
}

ZEKBase* DialogAdapter::GetModelObject() {
  return &Object();
}

void DialogAdapter::DefaultNotify(NotifierRefTarget& notifier) {
  notifier.DefaultNotifyDialog(Object());
}

void DialogAdapter::SetText(const char* text) {
  Object().SetText(ZEKString(text));
}

void DialogAdapter::SetTextW(const char16_t* text) {
  Object().SetText(ZEKString(text));
}

void DialogAdapter::GetText(char* buffer, int32_t length) {
  CopyTextOut(Object().GetText(), buffer, length);
}

void DialogAdapter::GetTextW(char16_t* buffer, int32_t length) {
  CopyTextOut(Object().GetText(), buffer, length);
}

int32_t DialogAdapter::GetTextLength() {
  return static_cast<int32_t>(Object().GetText().Length());
}

// A null name is an empty one, both ways.
void DialogAdapter::SetDialogName(const char* name) {
  Object().SetName(name != nullptr ? name : "");
}

const char* DialogAdapter::GetDialogName() {
  const char* name = Object().GetName();
  return name != nullptr ? name : "";
}

ZEKItemRef DialogAdapter::GetItem(int32_t itemID) {
  return RefOf(Object().GetItem(itemID));
}

ZEKItemRef DialogAdapter::CreateItem(int32_t itemID, const char* type, const ZEKRect& bounds,
                                     ZEKItemInitProc init, uintptr_t userData, uint32_t options) {
  return RefOf(Object().CreateItem(itemID, type, bounds, init, userData, options));
}

// The item leaves its own dialog, whichever dialog handle came with it.
void DialogAdapter::DestroyItem(ItemRefTarget& item) {
  item.DestroyThroughDialog(Object());
}

// From no item: the first (last) one.
ZEKItemRef DialogAdapter::GetNextItem(ItemRefTarget* item) {
  return item != nullptr ? RefOf(item->GetNextItemInDialog(Object())) : GetFirstItem();
}

ZEKItemRef DialogAdapter::GetPreviousItem(ItemRefTarget* item) {
  return item != nullptr ? RefOf(item->GetPreviousItemInDialog(Object())) : GetLastItem();
}

int32_t DialogAdapter::ProcessEvents() {
  return Object().RunEventLoopDefault();
}

// 'PARM' for an index outside 0..count or an item of another dialog; nothing moves then.
KXErr DialogAdapter::SetItemIndex(ItemRefTarget& item, int32_t index) {
  return item.MoveToIndexInDialog(Object(), index);
}

// The item joins the group only when the group is an item group of this very dialog.
ZEKItemRef DialogAdapter::CreateItemInGroup(ItemRefTarget& group, int32_t itemID, const char* type,
                                            const ZEKRect& bounds, ZEKItemInitProc init,
                                            uintptr_t userData, uint32_t options) {
  ZEKDialog& dialog = Object();
  ZEKItem* groupItem = group.GetModelItem();
  ZEKItemRef item = CreateItem(itemID, type, bounds, init, userData, options);
  if (item != nullptr && groupItem != nullptr && groupItem->IsItemType(ZEKItemType::kItemGroup) &&
      dialog.ContainsItem(groupItem)) {
    group.AddItem(ItemOf(item));
  }
  return item;
}

void DialogAdapter::ApplyTabOrder() {
  ItemOrderRegistry::Instance().Apply(Object());
}

void DialogAdapter::ClearTabOrder() {
  ItemOrderRegistry::Instance().Clear();
}

ZEKItemRef DialogAdapter::GetFirstItem() {
  return GetItem(ZEKDialog::kFirstItemID);
}

ZEKItemRef DialogAdapter::GetLastItem() {
  return GetItem(ZEKDialog::kLastItemID);
}

// Only menu lists pop up; the point is the dialog's.
int32_t DialogAdapter::PopupMenuList(ListRefTarget& list, ZEKPoint where) {
  auto* menu = dynamic_cast<ZEKMenuPopUp*>(list.GetModelList());
  if (menu == nullptr) throw Tessel::KXErrException(kErrParameter);
  return menu->PopUp(Object(), where);
}

}  // namespace ZEKSpace
