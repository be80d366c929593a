// Item suite entries: groups, picture icons, the owner dialog, the item order, flags, and the
// entries that old tables keep without an operation.
#include "suites/ItemSuiteEntries.h"

using namespace ZEKSpace;

extern "C" {

ZEKHierarchyListRef ZEKItemSuite_GetHierarchyList(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetHierarchyList, ItemOf(item).GetHierarchyList());
}

void ZEKItemSuite_AddItem(ZEKItemRef group, ZEKItemRef member) {
  ZEK_ITEM_VOID(ItemOf(group).AddItem(ItemOf(member)));
}
void ZEKItemSuite_RemoveItem(ZEKItemRef group, ZEKItemRef member) {
  ZEK_ITEM_VOID(ItemOf(group).RemoveItem(ItemOf(member)));
}

#define ZEK_ITEM_ICON_ENTRIES(Prefix)                                           \
  void ZEKItemSuite_Set##Prefix##Picture(ZEKItemRef item, ZEKIconRef icon) {    \
    ZEK_ITEM_VOID(ItemOf(item).Set##Prefix##Picture(icon));                     \
  }                                                                             \
  ZEKIconRef ZEKItemSuite_Get##Prefix##Picture(ZEKItemRef item) {               \
    ZEK_ITEM_RESULT(Get##Prefix##Picture, ItemOf(item).Get##Prefix##Picture()); \
  }
ZEK_ITEM_ICON_ENTRIES()
ZEK_ITEM_ICON_ENTRIES(Selected)
ZEK_ITEM_ICON_ENTRIES(Disabled)
ZEK_ITEM_ICON_ENTRIES(Rollover)
#undef ZEK_ITEM_ICON_ENTRIES

void ZEKItemSuite_SetOwnerDialog(ZEKItemRef item, ZEKUserData word, ZEKDialogRef dialog) {
  ZEK_ITEM_VOID(ItemOf(item).SetOwnerDialog(ToWord(word), VerifyDialogRefOrNull(dialog)));
}
ZEKDialogRef ZEKItemSuite_GetOwnerDialog(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetOwnerDialog, ItemOf(item).GetOwnerDialog());
}

void ZEKItemSuite_SetRomanInputExempt(ZEKItemRef item, ZEKBool exempt) {
  ZEK_ITEM_VOID(ItemOf(item).SetRomanInputExempt(IsTrue(exempt)));
}
void ZEKItemSuite_SetTextOptionFlag(ZEKItemRef item, ZEKBool flag) {
  ZEK_ITEM_VOID(ItemOf(item).SetTextOptionFlag(IsTrue(flag)));
}

KXErr ZEKItemSuite_SetNextItem(ZEKItemRef item, ZEKItemRef next) {
  return EntryError([&] { ItemOf(item).SetNextItem(VerifyItemRefOrNull(next)); });
}
KXErr ZEKItemSuite_SetAsFirstItem(ZEKItemRef item) {
  return EntryError([&] { ItemOf(item).SetAsFirstItem(); });
}
// A move the item list refuses is the entry's error.
KXErr ZEKItemSuite_MoveAfter(ZEKItemRef item, ZEKItemRef other) {
  return EntryError([&] { RequireSuccess(ItemOf(item).MoveAfter(VerifyItemRefOrNull(other))); });
}

// Kept in old tables so their callers find a function; they do nothing.
void ZEKItemSuite_RetiredNoOpA(void) {}
int32_t ZEKItemSuite_RetiredReturnZero(void) {
  return ItemNeutral::RetiredReturnZero;
}
void ZEKItemSuite_RetiredNoOpB(void) {}
int32_t ZEKItemSuite_V4Reserved(void) {
  return ItemNeutral::V4Reserved;
}

}  // extern "C"
