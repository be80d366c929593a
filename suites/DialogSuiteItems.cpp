// The dialog suite's items: finding, creating, destroying and ordering them.
#include "handles/PluginText.h"
#include "handles/Verify.h"
#include "suites/DialogSuiteEntries.h"
#include "suites/DialogSuiteEntry.h"

using namespace ZEKSpace;
namespace N = ZEKSpace::DialogNeutral;

namespace {

// Both CreateItem entries come through here, so they share one set of checks and one neutral
// result.
ZEKItemRef CreateItemIn(ZEKDialogRef dialog, int32_t itemID, const char* type,
                        const ZEKRect* bounds, ZEKItemInitProc init, ZEKUserData userData,
                        uint32_t options) {
  return OnDialog(dialog, N::CreateItem, [&](DialogRefTarget& d) {
    // The type and bounds are checked while the arguments are evaluated, so a null one answers
    // N::CreateItem before any item is made. The copy of type is a temporary that lasts until
    // CreateItem returns. The type needs its own null check because PluginText accepts null.
    return d.CreateItem(itemID, PluginText(RequirePointer(type)).Get(), *RequirePointer(bounds),
                        init, ToWord(userData), options);
  });
}

// Status entries whose operation reports failure by throwing.
template <typename Op>
KXErr OnDialogStatus(ZEKDialogRef dialog, Op op) {
  // Adapts operations without a status to OnDialogCode, which wants one: reaching the end means
  // kErrNone, and an exception passes straight through to the entry boundary, which reports it as
  // a code.
  return OnDialogCode(dialog, [&](DialogRefTarget& d) {
    op(d);
    return kErrNone;
  });
}

// The first or last item into the required out handle; null for an empty dialog.
template <typename Query>
KXErr GetEndItem(ZEKDialogRef dialog, ZEKItemRef* item, Query query) {
  return OnDialogStatus(dialog, [&](DialogRefTarget& d) {
    // Checked before the query runs. Should the query itself throw, *item keeps its old value,
    // because the assignment is never reached; callers must look at the error code first.
    RequirePointer(item);
    *item = query(d);
  });
}

}  // namespace

extern "C" {

ZEKItemRef ZEKDialogSuite_GetItem(ZEKDialogRef dialog, int32_t itemID) {
  return OnDialog(dialog, N::GetItem, [&](DialogRefTarget& d) { return d.GetItem(itemID); });
}

ZEKItemRef ZEKDialogSuite_CreateItem(ZEKDialogRef dialog, int32_t itemID, const char* type,
                                     const ZEKRect* bounds, ZEKItemInitProc init,
                                     ZEKUserData userData, uint32_t options) {
  return CreateItemIn(dialog, itemID, type, bounds, init, userData, options);
}

ZEKItemRef ZEKDialogSuite_CreateItemWithoutOptions(ZEKDialogRef dialog, int32_t itemID,
                                                   const char* type, const ZEKRect* bounds,
                                                   ZEKItemInitProc init, ZEKUserData userData) {
  // Same path as the current form, with no option bits set.
  return CreateItemIn(dialog, itemID, type, bounds, init, userData, 0);
}

ZEKItemRef ZEKDialogSuite_CreateItemInGroup(ZEKDialogRef dialog, ZEKItemRef group, int32_t itemID,
                                            const char* type, const ZEKRect* bounds,
                                            ZEKItemInitProc init, ZEKUserData userData,
                                            uint32_t options) {
  return OnDialog(dialog, N::CreateItemInGroup, [&](DialogRefTarget& d) {
    // Two handles must verify here, the dialog's and the group's. VerifyItemRef is used rather
    // than the form that admits null, so a null group fails instead of meaning the dialog itself.
    return d.CreateItemInGroup(*VerifyItemRef(group), itemID,
                               PluginText(RequirePointer(type)).Get(), *RequirePointer(bounds),
                               init, ToWord(userData), options);
  });
}

ZEKItemRef ZEKDialogSuite_CreateItemGroupFromResource(ZEKDialogRef dialog, KXPluginRef plugin,
                                                      const void* data, int32_t id,
                                                      ZEKUserData first, ZEKUserData second,
                                                      uint32_t options) {
  return OnDialog(dialog, N::CreateItemGroupFromResource, [&](DialogRefTarget& d) {
    // The plug-in and the resource data are both required. The two user words go on as
    // ZEKUserData, without the ToWord conversion the other creators use.
    return d.CreateItemGroupFromResource(RequirePointer(plugin), RequirePointer(data), id, first,
                                         second, options);
  });
}

void ZEKDialogSuite_DestroyItem(ZEKDialogRef dialog, ZEKItemRef item) {
  // An item handle that does not verify throws before DestroyItem is entered, so nothing is
  // destroyed, and the void entry reports nothing.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.DestroyItem(*VerifyItemRef(item)); });
}

ZEKItemRef ZEKDialogSuite_GetNextItem(ZEKDialogRef dialog, ZEKItemRef item) {
  // A null item is let through to the target as null, while a non-null handle still has to verify.
  return OnDialog(dialog, N::GetNextItem,
                  [&](DialogRefTarget& d) { return d.GetNextItem(VerifyItemRefOrNull(item)); });
}

ZEKItemRef ZEKDialogSuite_GetPreviousItem(ZEKDialogRef dialog, ZEKItemRef item) {
  // Null is admitted as in GetNextItem; only the direction and the neutral result differ.
  return OnDialog(dialog, N::GetPreviousItem,
                  [&](DialogRefTarget& d) { return d.GetPreviousItem(VerifyItemRefOrNull(item)); });
}

KXErr ZEKDialogSuite_SetItemIndex(ZEKDialogRef dialog, ZEKItemRef item, int32_t index) {
  // SetItemIndex answers a status, so this uses OnDialogCode directly; OnDialogStatus would drop
  // that status and report success. The index is not checked here.
  return OnDialogCode(
      dialog, [&](DialogRefTarget& d) { return d.SetItemIndex(*VerifyItemRef(item), index); });
}

KXErr ZEKDialogSuite_ApplyTabOrder(ZEKDialogRef dialog) {
  // ApplyTabOrder returns nothing, so success is simply that it did not throw.
  return OnDialogStatus(dialog, [](DialogRefTarget& d) { d.ApplyTabOrder(); });
}

KXErr ZEKDialogSuite_ClearTabOrder(ZEKDialogRef dialog) {
  return OnDialogStatus(dialog, [](DialogRefTarget& d) { d.ClearTabOrder(); });
}

KXErr ZEKDialogSuite_GetFirstItem(ZEKDialogRef dialog, ZEKItemRef* item) {
  // For an empty dialog the call succeeds with a null item, so a caller has to test both the code
  // and the handle.
  return GetEndItem(dialog, item, [](DialogRefTarget& d) { return d.GetFirstItem(); });
}

KXErr ZEKDialogSuite_GetLastItem(ZEKDialogRef dialog, ZEKItemRef* item) {
  return GetEndItem(dialog, item, [](DialogRefTarget& d) { return d.GetLastItem(); });
}

}  // extern "C"
