// List entry suite entries: making and destroying entries, their place in the tree, their
// defaults, words, states, geometry and timers, and the reserved slots.
#include "handles/PluginText.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"
#include "suites/ItemHandles.h"
#include "suites/ListEntrySuiteEntries.h"

using namespace ZEKSpace;

// An entry without further arguments that the entry's operation of that name answers.
#define ZEK_LIST_ENTRY_QUERY(Result, Name)                         \
  Result ZEKListEntrySuite_##Name(ZEKListEntryRef entry) {         \
    ZEK_HANDLE_RESULT(ListEntry, Name, ListEntryOf(entry).Name()); \
  }
// The counterpart of the query macro for operations without an answer, so no suite or entry name
// has to be given to pick a neutral result. ZEK_LIST_ENTRY_ACTION(Update) defines
// ZEKListEntrySuite_Update, which calls ListEntryOf(entry).Update().
#define ZEK_LIST_ENTRY_ACTION(Name)                      \
  void ZEKListEntrySuite_##Name(ZEKListEntryRef entry) { \
    ZEK_HANDLE_VOID(ListEntryOf(entry).Name());          \
  }
// A record of the plug-in's: filled from a zeroed one, or converted in place.
#define ZEK_LIST_ENTRY_RECORD_OUT(Name)                                                       \
  void ZEKListEntrySuite_##Name(ZEKListEntryRef entry, ZEKRect* rect) {                       \
    ZEK_HANDLE_VOID(CopyRecordOut(entry, rect, ListEntryOf,                                   \
                                  [](ListEntryRefTarget& target) { return target.Name(); })); \
  }
// The handle is looked up in a statement of its own, so a bad handle is refused before the record
// pointer is examined. The record is both input and output: with LocalToScreenPoint and ZEKPoint,
// the caller's point goes in as local coordinates and holds screen coordinates afterwards.
#define ZEK_LIST_ENTRY_CONVERSION(Name, Record)                          \
  void ZEKListEntrySuite_##Name(ZEKListEntryRef entry, Record* record) { \
    ZEK_HANDLE_VOID(ListEntryRefTarget& target = ListEntryOf(entry);     \
                    target.Name(*RequirePointer(record)));               \
  }

extern "C" {

// Appends to the level; a handle of any other kind is refused.
ZEKListEntryRef ZEKListEntrySuite_Create(ZEKHierarchyListRef list) {
  // The index -1 is what asks InsertEntry for the end of the level. HierarchyListOf does the
  // refusing, before anything is inserted.
  ZEK_HANDLE_RESULT(ListEntry, Create, HierarchyListOf(list).InsertEntry(-1));
}
// The level queries in this run can answer null for a good handle: the object-model adapter turns
// a missing level, such as the child list of an entry without children, into a null handle.
ZEK_LIST_ENTRY_ACTION(Destroy)
ZEK_LIST_ENTRY_QUERY(int32_t, GetIndex)
ZEK_LIST_ENTRY_QUERY(ZEKItemRef, GetItem)
ZEK_LIST_ENTRY_QUERY(ZEKHierarchyListRef, GetList)
ZEK_LIST_ENTRY_QUERY(ZEKHierarchyListRef, GetChildList)
ZEK_LIST_ENTRY_QUERY(ZEKHierarchyListRef, CreateChildList)
ZEK_LIST_ENTRY_ACTION(DeleteChildList)
ZEK_HANDLE_BOOL_PAIR(ListEntry, Expand, IsExpanded)
ZEK_HANDLE_BOOL_PAIR(ListEntry, SetRowHidden, IsRowHidden)
ZEK_HANDLE_BOOL_PAIR(ListEntry, SetDescendFlag, GetDescendFlag)
ZEK_LIST_ENTRY_QUERY(int32_t, GetDepth)
ZEK_LIST_ENTRY_QUERY(int32_t, GetNestingLevel)
ZEK_HANDLE_SAME_PAIR(ListEntry, SetID, GetID, int32_t)
ZEK_HANDLE_WORD_PAIR(ListEntry, SetUserData, GetUserData)

void ZEKListEntrySuite_DefaultDraw(ZEKListEntryRef entry, ZEKDrawerRef drawer) {
  // The entry is verified first and the drawer second. Two separate statements fix that order, and
  // nothing is drawn unless both are accepted.
  ZEK_HANDLE_VOID(ListEntryRefTarget& target = ListEntryOf(entry);
                  target.DefaultDraw(*VerifyDrawerRef<ZEKDrawer>(drawer)));
}
ZEKBool ZEKListEntrySuite_DefaultTrack(ZEKListEntryRef entry, ZEKTrackerRef tracker) {
  // The lambda is called on the spot. It lets two statements stand where the macro takes one
  // expression, so that the entry is checked ahead of the tracker. Capturing by reference is fine
  // because it has finished before the function returns.
  ZEK_HANDLE_RESULT(ListEntry, DefaultTrack, [&] {
    ListEntryRefTarget& target = ListEntryOf(entry);
    return ToBool(target.DefaultTrack(*VerifyTrackerRef<ZEKTracker>(tracker)));
  }());
}
void ZEKListEntrySuite_DefaultNotify(ZEKListEntryRef entry, ZEKNotifierRef notifier) {
  // No model type is named here, unlike for the drawer and the tracker, because the target works
  // with the notifier's handle object. In the object-model adapter, DefaultNotify calls the
  // notifier's DefaultNotifyListEntry, which in turn calls DefaultNotify on the model entry with
  // the notifier record.
  ZEK_HANDLE_VOID(ListEntryRefTarget& target = ListEntryOf(entry);
                  target.DefaultNotify(*VerifyNotifierRef(notifier)));
}
void ZEKListEntrySuite_SendNotify(ZEKListEntryRef entry, const char* type) {
  // The wrapped type text lives only until SendNotify returns, so the target must not hold on to
  // the pointer. A null type is refused after the entry has been checked.
  ZEK_HANDLE_VOID(ListEntryRefTarget& target = ListEntryOf(entry);
                  target.SendNotify(PluginText(RequirePointer(type)).Get()));
}

// Selecting does not scroll the tree.
ZEK_HANDLE_BOOL_PAIR(ListEntry, Select, IsSelected)
ZEKBool ZEKListEntrySuite_AreChildrenSelected(ZEKListEntryRef entry) {
  // Not made with the query macro, since that would return the target's answer without passing it
  // through ToBool.
  ZEK_HANDLE_RESULT(ListEntry, AreChildrenSelected,
                    ToBool(ListEntryOf(entry).AreChildrenSelected()));
}
ZEK_HANDLE_BOOL_PAIR(ListEntry, Enable, IsEnabled)
ZEK_HANDLE_BOOL_PAIR(ListEntry, Activate, IsActive)
ZEK_HANDLE_BOOL_PAIR(ListEntry, SetChecked, IsChecked)
ZEK_HANDLE_BOOL_PAIR(ListEntry, SetSeparator, IsSeparator)

ZEK_LIST_ENTRY_RECORD_OUT(GetLocalRect)
ZEK_LIST_ENTRY_RECORD_OUT(GetExpandArrowRect)
ZEK_LIST_ENTRY_RECORD_OUT(GetBoundsRect)
ZEK_LIST_ENTRY_CONVERSION(LocalToScreenPoint, ZEKPoint)
ZEK_LIST_ENTRY_CONVERSION(ScreenToLocalPoint, ZEKPoint)
ZEK_LIST_ENTRY_CONVERSION(LocalToScreenRect, ZEKRect)
ZEK_LIST_ENTRY_CONVERSION(ScreenToLocalRect, ZEKRect)
ZEK_LIST_ENTRY_ACTION(Invalidate)
ZEK_LIST_ENTRY_ACTION(Update)
ZEK_LIST_ENTRY_ACTION(ScrollIntoView)
ZEKBool ZEKListEntrySuite_IsInView(ZEKListEntryRef entry) {
  // Spelled out for the same reason as AreChildrenSelected: the answer has to go through ToBool.
  ZEK_HANDLE_RESULT(ListEntry, IsInView, ToBool(ListEntryOf(entry).IsInView()));
}
// A null rectangle is refused like every other record pointer.
void ZEKListEntrySuite_SetCachedRect(ZEKListEntryRef entry, const ZEKRect* rect) {
  // The rectangle is const and is only read, unlike in the conversions above, which write their
  // result back into the caller's record.
  ZEK_HANDLE_VOID(ListEntryRefTarget& target = ListEntryOf(entry);
                  target.SetCachedRect(*RequirePointer(rect)));
}

uint32_t ZEKListEntrySuite_CreateTimer(ZEKListEntryRef entry, uint32_t delayMs, uint32_t abortMask,
                                       ZEKListEntryTimerProc proc,
                                       ZEKListEntryTimerAbortProc abortProc) {
  // The procedures and the abort mask pass through unchanged. The number returned identifies the
  // timer and is what AbortTimer takes, together with the same entry.
  ZEK_HANDLE_RESULT(ListEntry, CreateTimer,
                    ListEntryOf(entry).CreateTimer(delayMs, abortMask, proc, abortProc));
}
void ZEKListEntrySuite_AbortTimer(ZEKListEntryRef entry, uint32_t timer) {
  ZEK_HANDLE_VOID(ListEntryOf(entry).AbortTimer(timer));
}

// Reserved slots: the first three look at nothing; the other two check their handles and do
// nothing else.
intptr_t ZEKListEntrySuite_UnsupportedReturnsZero(intptr_t) {
  return 0;
}
// Hands its argument back unchanged, so UnsupportedNoOpA(7) is 7, and a handle passed in comes
// back as it was, whether live or not.
intptr_t ZEKListEntrySuite_UnsupportedNoOpA(intptr_t first) {
  return first;
}
intptr_t ZEKListEntrySuite_UnsupportedNoOpB(intptr_t first) {
  return first;
}
int32_t ZEKListEntrySuite_UnsupportedGetter(ZEKListEntryRef entry) {
  // ReturnZero is called for the handle check that comes with it; the comma then drops its result
  // and yields 0. The outer parentheses are needed, as without them the macro would see the comma
  // as the start of another argument.
  ZEK_HANDLE_RESULT(ListEntry, UnsupportedGetter, (ListEntryOf(entry).ReturnZero(), 0));
}
void ZEKListEntrySuite_UnsupportedItemCall(ZEKListEntryRef entry, ZEKItemRef item) {
  // Both lookups run only for their checks and their results are dropped. The entry comes first,
  // so it is the one refused when both handles are bad.
  ZEK_HANDLE_VOID(ListEntryOf(entry); ItemOf(item));
}

}  // extern "C"
