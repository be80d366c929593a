// Hierarchy list suite entries: loading, the entry procedures, words and sizes of a level, with
// their recursive forms, and its text rectangles, indentation and flags.
#include "handles/PluginText.h"
#include "suites/HierarchyListSuiteEntries.h"

using namespace ZEKSpace;

// A level setting: the setter, its recursive form over every level below, and the getter.
#define ZEK_LEVEL_SETTING(Set, Get, Type, In, Out)                                    \
  ZEK_HANDLE_PAIR(HierarchyList, Set, Get, Type, In, Out)                             \
  void ZEKHierarchyListSuite_##Set##Recursive(ZEKHierarchyListRef list, Type value) { \
    ZEK_HANDLE_VOID(HierarchyListOf(list).Set##Recursive(In(value)));                 \
  }
// For settings whose plug-in type is also the level's, so AsGiven stands in both directions.
// SetMask with GetMask, for example, also produces SetMaskRecursive, and the level must offer an
// operation for each of the three names. SetUseDialogBackground uses the longer macro because its
// ZEKBool has to pass through IsTrue on the way in, for the recursive form as well, and through
// ToBool on the way out.
#define ZEK_LEVEL_SAME_SETTING(Set, Get, Type) \
  ZEK_LEVEL_SETTING(Set, Get, Type, ::ZEKSpace::AsGiven, ::ZEKSpace::AsGiven)

// A text rectangle: set from the plug-in's record, recursively too; read into a zeroed one.
#define ZEK_LEVEL_TEXT_RECT(Kind)                                                                 \
  void ZEKHierarchyListSuite_Set##Kind##TextRect(ZEKHierarchyListRef list, const ZEKRect* rect) { \
    ZEK_HANDLE_VOID(HierarchyListRefTarget& target = HierarchyListOf(list);                       \
                    target.Set##Kind##TextRect(*RequirePointer(rect)));                           \
  }                                                                                               \
  void ZEKHierarchyListSuite_Set##Kind##TextRectRecursive(ZEKHierarchyListRef list,               \
                                                          const ZEKRect* rect) {                  \
    ZEK_HANDLE_VOID(HierarchyListRefTarget& target = HierarchyListOf(list);                       \
                    target.Set##Kind##TextRectRecursive(*RequirePointer(rect)));                  \
  }                                                                                               \
  void ZEKHierarchyListSuite_Get##Kind##TextRect(ZEKHierarchyListRef list, ZEKRect* rect) {       \
    ZEK_HANDLE_VOID(CopyRecordOut(list, rect, HierarchyListOf, [](HierarchyListRefTarget& t) {    \
      return t.Get##Kind##TextRect();                                                             \
    }));                                                                                          \
  }

extern "C" {

// Takes only an ID; the form below also names the plug-in and the resource.
void ZEKHierarchyListSuite_LoadFromResourceID(ZEKHierarchyListRef list, int32_t id) {
  ZEK_HANDLE_VOID(HierarchyListOf(list).LoadFromResourceID(id));
}
void ZEKHierarchyListSuite_LoadFromResource(ZEKHierarchyListRef list, KXPluginRef plugin,
                                            int32_t id, const char* name) {
  // Unlike the text searches, the name does not go through RequirePointer, so a null name reaches
  // PluginText as it is. The temporary copy lasts until the load returns, which matters if loading
  // runs code that changes the plug-in's own buffer.
  ZEK_HANDLE_VOID(HierarchyListOf(list).LoadFromResource(plugin, id, PluginText(name).Get()));
}
int32_t ZEKHierarchyListSuite_GetResourceID(ZEKHierarchyListRef list) {
  ZEK_HANDLE_RESULT(HierarchyList, GetResourceID, HierarchyListOf(list).GetResourceID());
}
// The level's answer is already an item handle, so nothing is converted on the way out.
ZEKItemRef ZEKHierarchyListSuite_GetItem(ZEKHierarchyListRef list) {
  ZEK_HANDLE_RESULT(HierarchyList, GetItem, HierarchyListOf(list).GetItem());
}
// These two words are plain pairs without a recursive form: setting one on a level has no entry
// here that spreads it to the levels below. SetIndentationOffset, further down, is a plain pair
// too. Rows built with the ZEK_LEVEL_ macros do get the recursive setter, so moving a row from one
// macro family to the other changes which functions are exported.
ZEK_HANDLE_WORD_PAIR(HierarchyList, SetUserData, GetUserData)
ZEK_HANDLE_WORD_PAIR(HierarchyList, SetNotifierData, GetNotifierData)
ZEK_LEVEL_SAME_SETTING(SetInitProc, GetInitProc, ZEKListEntryInitProc)
ZEK_LEVEL_SAME_SETTING(SetDrawProc, GetDrawProc, ZEKListEntryDrawProc)
ZEK_LEVEL_SAME_SETTING(SetTrackProc, GetTrackProc, ZEKListEntryTrackProc)
ZEK_LEVEL_SAME_SETTING(SetMask, GetMask, uint32_t)
ZEK_LEVEL_SAME_SETTING(SetNotifyProc, GetNotifyProc, ZEKListEntryNotifyProc)
ZEK_LEVEL_SAME_SETTING(SetDestroyProc, GetDestroyProc, ZEKListEntryDestroyProc)
ZEK_LEVEL_SAME_SETTING(SetEntryWidth, GetEntryWidth, int32_t)
ZEK_LEVEL_SAME_SETTING(SetEntryHeight, GetEntryHeight, int32_t)
ZEK_LEVEL_SAME_SETTING(SetIndentationWidth, GetIndentationWidth, int32_t)
ZEK_LEVEL_SETTING(SetUseDialogBackground, GetUseDialogBackground, ZEKBool, ::ZEKSpace::IsTrue,
                  ::ZEKSpace::ToBool)
ZEK_LEVEL_SAME_SETTING(SetFlags, GetFlags, uint32_t)
ZEK_HANDLE_SAME_PAIR(HierarchyList, SetIndentationOffset, GetIndentationOffset, int32_t)
ZEK_LEVEL_TEXT_RECT(Entry)
ZEK_LEVEL_TEXT_RECT(Branch)

int32_t ZEKHierarchyListSuite_GetRowWidth(ZEKHierarchyListRef list) {
  ZEK_HANDLE_RESULT(HierarchyList, GetRowWidth, HierarchyListOf(list).GetRowWidth());
}
// Read only: what a plug-in can set are the indentation width and offset above.
int32_t ZEKHierarchyListSuite_GetTotalIndentation(ZEKHierarchyListRef list) {
  ZEK_HANDLE_RESULT(HierarchyList, GetTotalIndentation,
                    HierarchyListOf(list).GetTotalIndentation());
}
// The colour is handed on as a bare number, with no range check in this entry.
void ZEKHierarchyListSuite_SetBackgroundColor(ZEKHierarchyListRef list, int32_t color) {
  ZEK_HANDLE_VOID(HierarchyListOf(list).SetBackgroundColor(color));
}
void ZEKHierarchyListSuite_Relayout(ZEKHierarchyListRef list) {
  ZEK_HANDLE_VOID(HierarchyListOf(list).Relayout());
}
// Nothing is remembered here between calls, so pairing is up to the plug-in: each begin needs its
// EndDeferredLayout on the same list, also on the plug-in's own error paths. No guard object
// closes a deferral left open.
void ZEKHierarchyListSuite_BeginDeferredLayout(ZEKHierarchyListRef list) {
  ZEK_HANDLE_VOID(HierarchyListOf(list).BeginDeferredLayout());
}
void ZEKHierarchyListSuite_EndDeferredLayout(ZEKHierarchyListRef list) {
  ZEK_HANDLE_VOID(HierarchyListOf(list).EndDeferredLayout());
}

}  // extern "C"
