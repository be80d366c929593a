// Item suite entries: groups, picture icons, the owner dialog, the item order, flags, and the
// entries that old tables keep without an operation.
#include "model/dialogs/ItemOrderRegistry.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "suites/DialogAdapter.h"
#include "suites/ItemSuiteEntries.h"
#include "suites/Verify.h"

using namespace ZEKSpace;

namespace {

ZEKItem* ModelItemOrNull(ZEKItemRef item) {
  return item != nullptr ? &ItemOf(item) : nullptr;
}

// A non-zero list status becomes the entry's error.
void RequireMoved(KXErr status) {
  if (status != kErrNone) throw Tessel::KXErrException(status);
}

// Moves item to the front of its dialog's order, or just after other in other's dialog.
void MoveItemAfter(ZEKItem& item, ZEKItem* other) {
  if (other == nullptr) {
    ZEKDialog* dialog = item.GetParentDialog();
    if (dialog == nullptr) throw Tessel::KXErrException(kErrParameter);
    RequireMoved(dialog->GetItemList().MoveItem(&item, 0));
    return;
  }
  ZEKDialog* dialog = other->GetParentDialog();
  if (dialog == nullptr) return;
  ZEKItemList& items = dialog->GetItemList();
  const int32_t index = items.IndexOf(other);
  if (index < 0) throw Tessel::KXErrException(kErrParameter);
  RequireMoved(items.MoveItem(&item, index + 1));
}

}  // namespace

extern "C" {

ZEKHierarchyListRef ZEKItemEntry_GetHierarchyList(ZEKItemRef item) {
  // No item kind with a hierarchy list is built yet.
  ZEK_ITEM_RESULT(GetHierarchyList, ItemOf(item).GetHierarchyList() == nullptr
                                        ? ZEKHierarchyListRef{}
                                        : throw Tessel::KXErrException(kErrUnimplemented));
}

void ZEKItemEntry_AddItem(ZEKItemRef group, ZEKItemRef member) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(group); model.AddItem(&ItemOf(member)));
}
void ZEKItemEntry_RemoveItem(ZEKItemRef group, ZEKItemRef member) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(group); model.RemoveItem(&ItemOf(member)));
}

// Picture icons arrive with the icon objects.
#define ZEK_ITEM_ICON_ENTRIES(Prefix)                                           \
  void ZEKItemEntry_Set##Prefix##Picture(ZEKItemRef item, ZEKIconRef) {         \
    ZEK_ITEM_VOID(RefuseUnbuilt(item));                                         \
  }                                                                             \
  ZEKIconRef ZEKItemEntry_Get##Prefix##Picture(ZEKItemRef item) {               \
    ZEK_ITEM_RESULT(Get##Prefix##Picture, (RefuseUnbuilt(item), ZEKIconRef{})); \
  }
ZEK_ITEM_ICON_ENTRIES()
ZEK_ITEM_ICON_ENTRIES(Selected)
ZEK_ITEM_ICON_ENTRIES(Disabled)
ZEK_ITEM_ICON_ENTRIES(Rollover)
#undef ZEK_ITEM_ICON_ENTRIES

// Only an object-model dialog adopts an item; a null dialog changes nothing.
void ZEKItemEntry_SetOwnerDialog(ZEKItemRef item, ZEKUserData word, ZEKDialogRef dialog) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(item);
                auto* owner = dynamic_cast<DialogAdapter*>(VerifyDialogRefOrNull(dialog));
                if (owner != nullptr)
                    model.SetOwnerPair(static_cast<uintptr_t>(word), owner->GetDialog()));
}
ZEKDialogRef ZEKItemEntry_GetOwnerDialog(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetOwnerDialog, DialogHandleOf(ItemOf(item).GetOwnerSecond()));
}

void ZEKItemEntry_SetRomanInputExempt(ZEKItemRef item, ZEKBool exempt) {
  ZEK_ITEM_VOID(ItemOf(item).SetRomanInputExempt(IsTrue(exempt)));
}
void ZEKItemEntry_SetTextOptionFlag(ZEKItemRef item, ZEKBool flag) {
  ZEK_ITEM_VOID(ItemOf(item).SetSkipDefault(IsTrue(flag)));
}

KXErr ZEKItemEntry_SetNextItem(ZEKItemRef item, ZEKItemRef next) {
  return EntryError([&] {
    ZEKItem& model = ItemOf(item);
    ItemOrderRegistry::Instance().Add(&model, ModelItemOrNull(next));
  });
}
KXErr ZEKItemEntry_SetAsFirstItem(ZEKItemRef item) {
  return EntryError([&] { ItemOrderRegistry::Instance().SetFirst(&ItemOf(item)); });
}
KXErr ZEKItemEntry_MoveAfter(ZEKItemRef item, ZEKItemRef other) {
  return EntryError([&] {
    ZEKItem& model = ItemOf(item);
    MoveItemAfter(model, ModelItemOrNull(other));
  });
}

// Kept in old tables so their callers find a function; they do nothing.
void ZEKItemEntry_RetiredNoOpA(void) {}
int32_t ZEKItemEntry_RetiredReturnZero(void) {
  return 0;
}
void ZEKItemEntry_RetiredNoOpB(void) {}
int32_t ZEKItemEntry_V4Reserved(void) {
  return 0;
}

}  // extern "C"
