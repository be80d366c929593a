// List entry suite entries: the entry's pictures, its text in both forms, its font and colours.
#include <cstdint>

#include "handles/PluginText.h"
#include "suites/ListEntrySuiteEntries.h"
#include "suites/PictureCopyOut.h"
#include "suites/TextCopyOut.h"

using namespace ZEKSpace;

extern "C" {

// One picture state: by id and name, by id alone (version 1), and by icon.
#define ZEK_LIST_ENTRY_PICTURE_ENTRIES(Prefix)                                                   \
  void ZEKListEntrySuite_Set##Prefix##PictureID(ZEKListEntryRef entry, int32_t id,               \
                                                const char* name) {                              \
    ZEK_HANDLE_VOID(ListEntryRefTarget& target = ListEntryOf(entry);                             \
                    target.Set##Prefix##PictureID(id, PluginText(name).Get()));                  \
  }                                                                                              \
  void ZEKListEntrySuite_Get##Prefix##PictureID(ZEKListEntryRef entry, int32_t* id,              \
                                                const char** name) {                             \
    ZEK_HANDLE_VOID(ListEntryRefTarget& target = ListEntryOf(entry); if (id != nullptr)* id = 0; \
                    if (name != nullptr)* name = nullptr; CopyPictureOut(                        \
                        target, &ListEntryRefTarget::Get##Prefix##PictureID, id, name));         \
  }                                                                                              \
  void ZEKListEntrySuite_Set##Prefix##PictureIDOnly(ZEKListEntryRef entry, int32_t id) {         \
    ZEK_HANDLE_VOID(ListEntryOf(entry).Set##Prefix##PictureID(id, nullptr));                     \
  }                                                                                              \
  int32_t ZEKListEntrySuite_Get##Prefix##PictureIDOnly(ZEKListEntryRef entry) {                  \
    ZEK_HANDLE_RESULT(                                                                           \
        ListEntry, Get##Prefix##PictureIDOnly,                                                   \
        PictureIDOf(ListEntryOf(entry), &ListEntryRefTarget::Get##Prefix##PictureID));           \
  }                                                                                              \
  void ZEKListEntrySuite_Set##Prefix##PictureIcon(ZEKListEntryRef entry, ZEKIconRef icon) {      \
    ZEK_HANDLE_VOID(ListEntryRefTarget& target = ListEntryOf(entry);                             \
                    target.Set##Prefix##PictureIcon(VerifyIconRefOrNull<IconHandle>(icon)));     \
  }                                                                                              \
  ZEKIconRef ZEKListEntrySuite_Get##Prefix##PictureIcon(ZEKListEntryRef entry) {                 \
    ZEK_HANDLE_RESULT(ListEntry, Get##Prefix##PictureIcon,                                       \
                      ListEntryOf(entry).Get##Prefix##PictureIcon());                            \
  }
ZEK_LIST_ENTRY_PICTURE_ENTRIES()
ZEK_LIST_ENTRY_PICTURE_ENTRIES(Selected)
ZEK_LIST_ENTRY_PICTURE_ENTRIES(Disabled)
#undef ZEK_LIST_ENTRY_PICTURE_ENTRIES

void ZEKListEntrySuite_SetText(ZEKListEntryRef entry, const char* text) {
  ZEK_HANDLE_VOID(ListEntryRefTarget& target = ListEntryOf(entry);
                  target.SetText(PluginText(RequirePointer(text)).Get()));
}
void ZEKListEntrySuite_SetTextUnicode(ZEKListEntryRef entry, const char16_t* text) {
  ZEK_HANDLE_VOID(ListEntryRefTarget& target = ListEntryOf(entry);
                  target.SetTextUnicode(PluginText(RequirePointer(text)).Get()));
}
void ZEKListEntrySuite_GetText(ZEKListEntryRef entry, char* buffer, int32_t size) {
  ZEK_HANDLE_VOID(ListEntryRefTarget& target = ListEntryOf(entry);
                  target.GetText(RequirePointer(buffer), LowSize(size)));
}
void ZEKListEntrySuite_GetTextUnicode(ZEKListEntryRef entry, char16_t* buffer, int32_t size) {
  ZEK_HANDLE_VOID(ListEntryRefTarget& target = ListEntryOf(entry);
                  target.GetTextUnicode(RequirePointer(buffer), LowSize(size)));
}
// Both length entries count the one string in the units it holds.
int32_t ZEKListEntrySuite_GetTextLength(ZEKListEntryRef entry) {
  ZEK_HANDLE_RESULT(ListEntry, GetTextLength, ListEntryOf(entry).GetTextLength());
}
int32_t ZEKListEntrySuite_GetTextLengthUnicode(ZEKListEntryRef entry) {
  ZEK_HANDLE_RESULT(ListEntry, GetTextLengthUnicode, ListEntryOf(entry).GetTextLength());
}

// The font and colour codes; -1 and 254 stand for the defaults.
#define ZEK_LIST_ENTRY_CODE(Name)                                      \
  void ZEKListEntrySuite_##Name(ZEKListEntryRef entry, int32_t code) { \
    ZEK_HANDLE_VOID(ListEntryOf(entry).Name(code));                    \
  }
ZEK_LIST_ENTRY_CODE(SetFont)
ZEK_LIST_ENTRY_CODE(SetTextColor)
ZEK_LIST_ENTRY_CODE(SetBackgroundColor)
ZEK_LIST_ENTRY_CODE(SetFrameColor)
#undef ZEK_LIST_ENTRY_CODE

}  // extern "C"
