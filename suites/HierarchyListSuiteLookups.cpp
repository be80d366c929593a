// Hierarchy list suite entries: adding, moving and removing entries, finding, counting and
// walking them, and the level's geometry.
#include "handles/PluginText.h"
#include "handles/Verify.h"
#include "suites/HierarchyListSuiteEntries.h"

using namespace ZEKSpace;

// An entry whose one further argument the level's operation of that name takes as it is.
#define ZEK_LEVEL_QUERY(Result, Name, Type, arg)                             \
  Result ZEKHierarchyListSuite_##Name(ZEKHierarchyListRef list, Type arg) {  \
    ZEK_HANDLE_RESULT(HierarchyList, Name, HierarchyListOf(list).Name(arg)); \
  }
// An entry without further arguments.
#define ZEK_LEVEL_COUNT(Result, Name)                                     \
  Result ZEKHierarchyListSuite_##Name(ZEKHierarchyListRef list) {         \
    ZEK_HANDLE_RESULT(HierarchyList, Name, HierarchyListOf(list).Name()); \
  }
// An entry that looks up a verified entry of the tree.
#define ZEK_LEVEL_INDEX_OF(Name)                                                          \
  int32_t ZEKHierarchyListSuite_##Name(ZEKHierarchyListRef list, ZEKListEntryRef entry) { \
    ZEK_HANDLE_RESULT(HierarchyList, Name, [&] {                                          \
      HierarchyListRefTarget& target = HierarchyListOf(list);                             \
      return target.Name(*VerifyListEntryRef(entry));                                     \
    }());                                                                                 \
  }
// A point or rectangle of the plug-in's, converted in place.
#define ZEK_LEVEL_CONVERSION(Name, Record)                                      \
  void ZEKHierarchyListSuite_##Name(ZEKHierarchyListRef list, Record* record) { \
    ZEK_HANDLE_VOID(HierarchyListRefTarget& target = HierarchyListOf(list);     \
                    target.Name(*RequirePointer(record)));                      \
  }
// A point of the plug-in's, read to find the entry there.
#define ZEK_LEVEL_AT_POINT(Name)                                                                  \
  ZEKListEntryRef ZEKHierarchyListSuite_##Name(ZEKHierarchyListRef list, const ZEKPoint* point) { \
    ZEK_HANDLE_RESULT(HierarchyList, Name, [&] {                                                  \
      HierarchyListRefTarget& target = HierarchyListOf(list);                                     \
      return target.Name(*RequirePointer(point));                                                 \
    }());                                                                                         \
  }

extern "C" {

// Each row's Name is used three times: in the exported function, in the operation called on the
// level and in the name handed to ZEK_HANDLE_RESULT, so a rename must reach all of them. The
// InsertEntry row, for example, becomes ZEKHierarchyListSuite_InsertEntry(list, index), which
// calls InsertEntry(index) on the level. Numbers go through unchecked: the n of
// GetSelectedEntryAtIndex is not compared with CountSelectedEntries here. The macros sort entries
// by their parameters, not their effect, so InsertEntry and UnlinkEntry, which change the level,
// stand among the lookups, and ZEK_LEVEL_COUNT also serves three getters of entry handles.
ZEK_LEVEL_QUERY(ZEKListEntryRef, InsertEntry, int32_t, index)
ZEK_LEVEL_QUERY(ZEKListEntryRef, UnlinkEntry, int32_t, index)
ZEK_LEVEL_QUERY(ZEKListEntryRef, FindEntryByID, int32_t, id)
ZEK_LEVEL_QUERY(ZEKListEntryRef, GetEntryAtIndex, int32_t, index)
ZEK_LEVEL_QUERY(ZEKListEntryRef, GetSelectedEntryAtIndex, int32_t, n)
ZEK_LEVEL_QUERY(ZEKListEntryRef, GetSelectedEntryDeepAtIndex, int32_t, n)
ZEK_LEVEL_QUERY(ZEKListEntryRef, GetSelectedBranchAtIndex, int32_t, n)
ZEK_LEVEL_QUERY(ZEKListEntryRef, GetLeafEntryAtIndex, int32_t, n)
ZEK_LEVEL_QUERY(ZEKListEntryRef, GetExpandedEntryAtIndex, int32_t, n)
ZEK_LEVEL_COUNT(ZEKListEntryRef, GetActiveEntry)
ZEK_LEVEL_COUNT(ZEKListEntryRef, GetDeepActiveEntry)
ZEK_LEVEL_COUNT(ZEKListEntryRef, GetParentEntry)
ZEK_LEVEL_COUNT(int32_t, CountEntries)
ZEK_LEVEL_COUNT(int32_t, CountSelectedEntries)
ZEK_LEVEL_COUNT(int32_t, CountSelectedEntriesDeep)
ZEK_LEVEL_COUNT(int32_t, CountSelectedBranches)
ZEK_LEVEL_COUNT(int32_t, CountLeafEntries)
ZEK_LEVEL_COUNT(int32_t, CountExpandedEntries)
ZEK_LEVEL_INDEX_OF(GetLeafIndex)
ZEK_LEVEL_INDEX_OF(GetExpandedIndex)
ZEK_LEVEL_AT_POINT(FindEntryAtPointOnLevel)
ZEK_LEVEL_AT_POINT(FindEntryAtPoint)
ZEK_LEVEL_CONVERSION(LocalToScreenPoint, ZEKPoint)
ZEK_LEVEL_CONVERSION(ScreenToLocalPoint, ZEKPoint)
ZEK_LEVEL_CONVERSION(ListToRootPoint, ZEKPoint)
ZEK_LEVEL_CONVERSION(RootToListPoint, ZEKPoint)
ZEK_LEVEL_CONVERSION(ListToRootRect, ZEKRect)
ZEK_LEVEL_CONVERSION(RootToListRect, ZEKRect)

ZEKListEntryRef ZEKHierarchyListSuite_AttachEntry(ZEKHierarchyListRef list, ZEKListEntryRef entry,
                                                  int32_t index) {
  // The statements are wrapped in a lambda that is called on the spot because ZEK_HANDLE_RESULT is
  // given a single expression.
  ZEK_HANDLE_RESULT(HierarchyList, AttachEntry, [&] {
    // Resolving the list in a statement of its own fixes the order: a bad list is met before the
    // entry is looked at.
    HierarchyListRefTarget& target = HierarchyListOf(list);
    // Only the entry is verified here; the index reaches the level as the plug-in gave it.
    return target.AttachEntry(*VerifyListEntryRef(entry), index);
  }());
}
// Answers nothing, unlike UnlinkEntry, which returns an entry handle for the index it is given.
void ZEKHierarchyListSuite_RemoveEntry(ZEKHierarchyListRef list, int32_t index) {
  ZEK_HANDLE_VOID(HierarchyListOf(list).RemoveEntry(index));
}
// Neither position is adjusted for the gap an entry leaves when it is lifted out: a move from 2 to
// 5 passes exactly 2 and 5, and the level settles what they mean.
void ZEKHierarchyListSuite_MoveEntry(ZEKHierarchyListRef list, int32_t from, int32_t to) {
  ZEK_HANDLE_VOID(HierarchyListOf(list).MoveEntry(from, to));
}
// Both effects are asked of the level in one call, so the list is resolved once for the two.
void ZEKHierarchyListSuite_DeselectAllAndClearActive(ZEKHierarchyListRef list) {
  ZEK_HANDLE_VOID(HierarchyListOf(list).DeselectAllAndClearActive());
}

// Texts are copied before the search, which may run plug-in procedures.
ZEKListEntryRef ZEKHierarchyListSuite_FindEntryByText(ZEKHierarchyListRef list, const char* text) {
  ZEK_HANDLE_RESULT(HierarchyList, FindEntryByText, [&] {
    HierarchyListRefTarget& target = HierarchyListOf(list);
    // The PluginText is a temporary that lives until the end of this full expression, so the copy
    // lasts for the whole search. Keeping only the result of Get() in a local and searching in a
    // later statement would let the copy go first.
    return target.FindEntryByText(PluginText(RequirePointer(text)).Get());
  }());
}
// The same steps as the 8-bit search, with PluginText built from char16_t units. The two forms
// call different operations of the level, so a change to one search does not carry over to the
// other.
ZEKListEntryRef ZEKHierarchyListSuite_FindEntryByTextUnicode(ZEKHierarchyListRef list,
                                                             const char16_t* text) {
  ZEK_HANDLE_RESULT(HierarchyList, FindEntryByTextUnicode, [&] {
    HierarchyListRefTarget& target = HierarchyListOf(list);
    return target.FindEntryByTextUnicode(PluginText(RequirePointer(text)).Get());
  }());
}

void ZEKHierarchyListSuite_GetExtent(ZEKHierarchyListRef list, ZEKRect* rect) {
  // CopyRecordOut receives the resolver and the reader rather than their results, so it decides
  // when the list is resolved and when the plug-in's rectangle is written. Calling GetExtent here
  // first would take that order out of its hands.
  ZEK_HANDLE_VOID(CopyRecordOut(list, rect, HierarchyListOf,
                                [](HierarchyListRefTarget& target) { return target.GetExtent(); }));
}

}  // extern "C"
