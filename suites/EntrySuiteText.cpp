// Entry suite entries: the entry's pictures and its text in both forms.
#include <cstdint>

#include "handles/PluginText.h"
#include "suites/EntrySuiteEntries.h"
#include "suites/PictureCopyOut.h"
#include "suites/TextCopyOut.h"

using namespace ZEKSpace;

extern "C" {

// One picture state: by id and name, by id alone (the older tables), and by icon.
#define ZEK_ENTRY_PICTURE_ENTRIES(Prefix)                                                          \
  void ZEKEntrySuite_Set##Prefix##PictureID(ZEKEntryRef entry, int32_t id, const char* name) {     \
    ZEK_HANDLE_VOID(EntryRefTarget& target = EntryOf(entry);                                       \
                    target.Set##Prefix##PictureID(id, PluginText(name).Get()));                    \
  }                                                                                                \
  void ZEKEntrySuite_Get##Prefix##PictureID(ZEKEntryRef entry, int32_t* id, const char** name) {   \
    ZEK_HANDLE_VOID(                                                                               \
        CopyPictureOut(EntryOf(entry), &EntryRefTarget::Get##Prefix##PictureID, id, name));        \
  }                                                                                                \
  void ZEKEntrySuite_Set##Prefix##PictureIDOnly(ZEKEntryRef entry, int32_t id) {                   \
    ZEK_HANDLE_VOID(EntryOf(entry).Set##Prefix##PictureID(id, nullptr));                           \
  }                                                                                                \
  int32_t ZEKEntrySuite_Get##Prefix##PictureIDOnly(ZEKEntryRef entry) {                            \
    ZEK_HANDLE_RESULT(Entry, Get##Prefix##PictureIDOnly,                                           \
                      PictureIDOf(EntryOf(entry), &EntryRefTarget::Get##Prefix##PictureID));       \
  }                                                                                                \
  void ZEKEntrySuite_Set##Prefix##PictureIcon(ZEKEntryRef entry, ZEKIconRef icon) {                \
    ZEK_HANDLE_VOID(EntryRefTarget& target = EntryOf(entry);                                       \
                    target.Set##Prefix##PictureIcon(VerifyIconRefOrNull<IconHandle>(icon)));       \
  }                                                                                                \
  ZEKIconRef ZEKEntrySuite_Get##Prefix##PictureIcon(ZEKEntryRef entry) {                           \
    ZEK_HANDLE_RESULT(Entry, Get##Prefix##PictureIcon, EntryOf(entry).Get##Prefix##PictureIcon()); \
  }
ZEK_ENTRY_PICTURE_ENTRIES()
ZEK_ENTRY_PICTURE_ENTRIES(Selected)
ZEK_ENTRY_PICTURE_ENTRIES(Disabled)
#undef ZEK_ENTRY_PICTURE_ENTRIES

void ZEKEntrySuite_SetText(ZEKEntryRef entry, const char* text) {
  ZEK_HANDLE_VOID(EntryRefTarget& target = EntryOf(entry);
                  target.SetText(PluginText(RequirePointer(text)).Get()));
}
void ZEKEntrySuite_SetTextUnicode(ZEKEntryRef entry, const char16_t* text) {
  ZEK_HANDLE_VOID(EntryRefTarget& target = EntryOf(entry);
                  target.SetTextUnicode(PluginText(RequirePointer(text)).Get()));
}
void ZEKEntrySuite_GetText(ZEKEntryRef entry, char* buffer, int32_t size) {
  ZEK_HANDLE_VOID(EntryRefTarget& target = EntryOf(entry);
                  target.GetText(RequirePointer(buffer), LowSize(size)));
}
void ZEKEntrySuite_GetTextUnicode(ZEKEntryRef entry, char16_t* buffer, int32_t size) {
  ZEK_HANDLE_VOID(EntryRefTarget& target = EntryOf(entry);
                  target.GetTextUnicode(RequirePointer(buffer), LowSize(size)));
}
// Both length entries count the one string in the units it holds.
int32_t ZEKEntrySuite_GetTextLength(ZEKEntryRef entry) {
  ZEK_HANDLE_RESULT(Entry, GetTextLength, EntryOf(entry).GetTextLength());
}
int32_t ZEKEntrySuite_GetTextLengthUnicode(ZEKEntryRef entry) {
  ZEK_HANDLE_RESULT(Entry, GetTextLengthUnicode, EntryOf(entry).GetTextLength());
}

}  // extern "C"
