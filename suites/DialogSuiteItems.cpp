// The dialog suite's items: finding, creating, destroying and ordering them.
#include "model/dialogs/ItemOrderRegistry.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "suites/DialogSuiteEntries.h"
#include "suites/DialogSuiteEntry.h"

using namespace ZEKSpace;
namespace N = ZEKSpace::DialogNeutral;

namespace {

ZEKItem* ItemOrNull(ZEKItemRef item) {
  return item != nullptr ? &ItemOf(item) : nullptr;
}

ZEKItem* NewItem(ZEKDialog& dialog, int32_t itemID, const char* type, const ZEKRect* bounds,
                 ZEKItemInitProc init, ZEKUserData userData, uint32_t options) {
  return dialog.CreateItem(itemID, RequirePointer(type), *RequirePointer(bounds), init,
                           ToWord(userData), options);
}

ZEKItemRef CreateItemIn(ZEKDialogRef dialog, int32_t itemID, const char* type,
                        const ZEKRect* bounds, ZEKItemInitProc init, ZEKUserData userData,
                        uint32_t options) {
  return OnDialog(dialog, N::CreateItem(), [&](ZEKDialog& d) {
    return RefOf(NewItem(d, itemID, type, bounds, init, userData, options));
  });
}

// The first or last item into the required out handle; null for an empty dialog.
KXErr GetEndItem(ZEKDialogRef dialog, ZEKItemRef* item, int32_t which) {
  return OnDialogCode(dialog, [&](ZEKDialog& d) {
    RequirePointer(item);
    *item = RefOf(d.GetItem(which));
    return kErrNone;
  });
}

}  // namespace

extern "C" {

ZEKItemRef ZEKDialogSuite_GetItem(ZEKDialogRef dialog, int32_t itemID) {
  return OnDialog(dialog, N::GetItem(), [&](ZEKDialog& d) { return RefOf(d.GetItem(itemID)); });
}

ZEKItemRef ZEKDialogSuite_CreateItem(ZEKDialogRef dialog, int32_t itemID, const char* type,
                                     const ZEKRect* bounds, ZEKItemInitProc init,
                                     ZEKUserData userData, uint32_t options) {
  return CreateItemIn(dialog, itemID, type, bounds, init, userData, options);
}

ZEKItemRef ZEKDialogSuite_CreateItemWithoutOptions(ZEKDialogRef dialog, int32_t itemID,
                                                   const char* type, const ZEKRect* bounds,
                                                   ZEKItemInitProc init, ZEKUserData userData) {
  return CreateItemIn(dialog, itemID, type, bounds, init, userData, 0);
}

// The item joins the group only when the group is an item group of this very dialog.
ZEKItemRef ZEKDialogSuite_CreateItemInGroup(ZEKDialogRef dialog, ZEKItemRef group, int32_t itemID,
                                            const char* type, const ZEKRect* bounds,
                                            ZEKItemInitProc init, ZEKUserData userData,
                                            uint32_t options) {
  return OnDialog(dialog, N::CreateItemInGroup(), [&](ZEKDialog& d) {
    ZEKItem& groupItem = ItemOf(group);
    ZEKItem* item = NewItem(d, itemID, type, bounds, init, userData, options);
    if (item != nullptr && groupItem.IsItemType(ZEKItemType::kItemGroup) &&
        d.ContainsItem(&groupItem)) {
      groupItem.AddItem(item);
    }
    return RefOf(item);
  });
}

// Item groups from platform dialog resources come with the item group kind.
ZEKItemRef ZEKDialogSuite_CreateItemGroupFromResource(ZEKDialogRef dialog, KXPluginRef plugin,
                                                      const void* data, int32_t, ZEKUserData,
                                                      ZEKUserData, uint32_t) {
  return OnDialog(dialog, N::CreateItemGroupFromResource(), [&](ZEKDialog&) -> ZEKItemRef {
    RequirePointer(plugin);
    RequirePointer(data);
    NotBuiltYet();
  });
}

// The item leaves its own dialog, whichever dialog handle came with it.
void ZEKDialogSuite_DestroyItem(ZEKDialogRef dialog, ZEKItemRef item) {
  OnDialog(dialog, [&](ZEKDialog&) { ItemOf(item).Destroy(); });
}

ZEKItemRef ZEKDialogSuite_GetNextItem(ZEKDialogRef dialog, ZEKItemRef item) {
  return OnDialog(dialog, N::GetNextItem(),
                  [&](ZEKDialog& d) { return RefOf(d.GetItemAfter(ItemOrNull(item))); });
}

ZEKItemRef ZEKDialogSuite_GetPreviousItem(ZEKDialogRef dialog, ZEKItemRef item) {
  return OnDialog(dialog, N::GetPreviousItem(),
                  [&](ZEKDialog& d) { return RefOf(d.GetItemBefore(ItemOrNull(item))); });
}

// 'PARM' for an index outside 0..count or an item of another dialog; nothing moves then.
KXErr ZEKDialogSuite_SetItemIndex(ZEKDialogRef dialog, ZEKItemRef item, int32_t index) {
  return OnDialogCode(dialog,
                      [&](ZEKDialog& d) { return d.MoveItemToPosition(&ItemOf(item), index); });
}

KXErr ZEKDialogSuite_ApplyTabOrder(ZEKDialogRef dialog) {
  return OnDialogCode(dialog, [](ZEKDialog& d) {
    ItemOrderRegistry::Instance().Apply(d);
    return kErrNone;
  });
}

KXErr ZEKDialogSuite_ClearTabOrder(ZEKDialogRef dialog) {
  return OnDialogCode(dialog, [](ZEKDialog&) {
    ItemOrderRegistry::Instance().Clear();
    return kErrNone;
  });
}

KXErr ZEKDialogSuite_GetFirstItem(ZEKDialogRef dialog, ZEKItemRef* item) {
  return GetEndItem(dialog, item, ZEKDialog::kFirstItemID);
}

KXErr ZEKDialogSuite_GetLastItem(ZEKDialogRef dialog, ZEKItemRef* item) {
  return GetEndItem(dialog, item, ZEKDialog::kLastItemID);
}

}  // extern "C"
