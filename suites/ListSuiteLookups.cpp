// List suite entries: adding, removing, finding, counting and selecting entries.
#include "handles/PluginText.h"
#include "suites/ListSuiteEntries.h"

using namespace ZEKSpace;

extern "C" {

ZEKEntryRef ZEKListSuite_InsertEntry(ZEKListRef list, int32_t index) {
  ZEK_HANDLE_RESULT(List, InsertEntry, ListOf(list).InsertEntry(index));
}
void ZEKListSuite_RemoveEntry(ZEKListRef list, int32_t index) {
  ZEK_HANDLE_VOID(ListOf(list).RemoveEntry(index));
}
ZEKEntryRef ZEKListSuite_FindEntryByID(ZEKListRef list, int32_t id) {
  // Finding nothing is not an error: the object-model adapter answers a null handle when the list
  // has no such entry. The other lookups here follow the same rule.
  ZEK_HANDLE_RESULT(List, FindEntryByID, ListOf(list).FindEntryByID(id));
}
ZEKEntryRef ZEKListSuite_GetEntryAtIndex(ZEKListRef list, int32_t index) {
  ZEK_HANDLE_RESULT(List, GetEntryAtIndex, ListOf(list).GetEntryAtIndex(index));
}
ZEKEntryRef ZEKListSuite_FindEntryByText(ZEKListRef list, const char* text) {
  // The list is looked up before the text is checked, so a bad handle is refused ahead of a null
  // text. The PluginText temporary stays alive until the search has returned.
  ZEK_HANDLE_RESULT(List, FindEntryByText,
                    ListOf(list).FindEntryByText(PluginText(RequirePointer(text)).Get()));
}
ZEKEntryRef ZEKListSuite_FindEntryByTextUnicode(ZEKListRef list, const char16_t* text) {
  // Goes to an operation of its own because 8-bit text has to be read in the list's script, while
  // this text does not.
  ZEK_HANDLE_RESULT(List, FindEntryByTextUnicode,
                    ListOf(list).FindEntryByTextUnicode(PluginText(RequirePointer(text)).Get()));
}
ZEKEntryRef ZEKListSuite_FindEntryAtPoint(ZEKListRef list, const ZEKPoint* point) {
  // The null check comes before the dereference, so the target can take the point by reference.
  ZEK_HANDLE_RESULT(List, FindEntryAtPoint, ListOf(list).FindEntryAtPoint(*RequirePointer(point)));
}
ZEKEntryRef ZEKListSuite_GetActiveEntry(ZEKListRef list) {
  ZEK_HANDLE_RESULT(List, GetActiveEntry, ListOf(list).GetActiveEntry());
}
ZEKEntryRef ZEKListSuite_GetSelectedEntryAtIndex(ZEKListRef list, int32_t n) {
  ZEK_HANDLE_RESULT(List, GetSelectedEntryAtIndex, ListOf(list).GetSelectedEntryAtIndex(n));
}
int32_t ZEKListSuite_CountEntries(ZEKListRef list) {
  ZEK_HANDLE_RESULT(List, CountEntries, ListOf(list).CountEntries());
}
int32_t ZEKListSuite_CountSelectedEntries(ZEKListRef list) {
  ZEK_HANDLE_RESULT(List, CountSelectedEntries, ListOf(list).CountSelectedEntries());
}
// A null text selects nothing and changes nothing, as the finding entries refuse it.
void ZEKListSuite_SelectByText(ZEKListRef list, const char* text) {
  // Nothing is returned, so a caller who needs to know whether an entry matched has to ask
  // afterwards, for example with CountSelectedEntries.
  ZEK_HANDLE_VOID(ListOf(list).SelectByText(PluginText(RequirePointer(text)).Get()));
}
void ZEKListSuite_SelectByTextUnicode(ZEKListRef list, const char16_t* text) {
  // The object-model adapter narrows this text to 8 bits and then selects as SelectByText does, so
  // both forms match in the same way.
  ZEK_HANDLE_VOID(ListOf(list).SelectByTextUnicode(PluginText(RequirePointer(text)).Get()));
}

}  // extern "C"
