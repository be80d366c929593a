// List suite entries: loading, the entry procedures and words, and the rows' geometry.
#include "handles/PluginText.h"
#include "suites/ListSuiteEntries.h"

using namespace ZEKSpace;

extern "C" {

void ZEKListSuite_LoadFromResourceID(ZEKListRef list, int32_t id) {
  // In the object-model adapter this ends in the list's LoadFromResource with a null plug-in and a
  // null name.
  ZEK_HANDLE_VOID(ListOf(list).LoadFromResourceID(id));
}
void ZEKListSuite_LoadFromResource(ZEKListRef list, KXPluginRef plugin, int32_t id,
                                   const char* name) {
  // The name does not go through RequirePointer, unlike the texts of the finding entries, so a
  // null name is not refused at this point and the id can stand alone.
  ZEK_HANDLE_VOID(ListOf(list).LoadFromResource(plugin, id, PluginText(name).Get()));
}
int32_t ZEKListSuite_GetResourceID(ZEKListRef list) {
  ZEK_HANDLE_RESULT(List, GetResourceID, ListOf(list).GetResourceID());
}
ZEKItemRef ZEKListSuite_GetItem(ZEKListRef list) {
  ZEK_HANDLE_RESULT(List, GetItem, ListOf(list).GetItem());
}
// In each pair the first name is the setter and the second the getter. The SAME pairs also name
// the type that both use; the word pairs need none.
ZEK_HANDLE_WORD_PAIR(List, SetUserData, GetUserData)
ZEK_HANDLE_SAME_PAIR(List, SetInitProc, GetInitProc, ZEKEntryInitProc)
ZEK_HANDLE_SAME_PAIR(List, SetDrawProc, GetDrawProc, ZEKEntryDrawProc)
ZEK_HANDLE_SAME_PAIR(List, SetTrackProc, GetTrackProc, ZEKEntryTrackProc)
ZEK_HANDLE_SAME_PAIR(List, SetNotifyProc, GetNotifyProc, ZEKEntryNotifyProc)
ZEK_HANDLE_SAME_PAIR(List, SetDestroyProc, GetDestroyProc, ZEKEntryDestroyProc)
ZEK_HANDLE_SAME_PAIR(List, SetEntryWidth, GetEntryWidth, int32_t)
ZEK_HANDLE_SAME_PAIR(List, SetEntryHeight, GetEntryHeight, int32_t)
void ZEKListSuite_SetEntryTextRect(ZEKListRef list, const ZEKRect* rect) {
  // The rectangle is only read; a null one is refused before the list is changed.
  ZEK_HANDLE_VOID(ListOf(list).SetEntryTextRect(*RequirePointer(rect)));
}
void ZEKListSuite_GetEntryTextRect(ZEKListRef list, ZEKRect* rect) {
  // ListOf is passed as a function and not called here, so CopyRecordOut does the lookup itself.
  // The lambda then reads the rectangle from the target that was found.
  ZEK_HANDLE_VOID(CopyRecordOut(list, rect, ListOf,
                                [](ListRefTarget& target) { return target.GetEntryTextRect(); }));
}
ZEK_HANDLE_SAME_PAIR(List, SetMask, GetMask, uint32_t)
ZEK_HANDLE_WORD_PAIR(List, SetNotifierData, GetNotifierData)
void ZEKListSuite_SetBackgroundColor(ZEKListRef list, int32_t color) {
  ZEK_HANDLE_VOID(ListOf(list).SetBackgroundColor(color));
}

}  // extern "C"
