// Entry suite entries: the entry's pictures and its text in both forms.
#include <cstdint>

#include "handles/PluginText.h"
#include "suites/EntrySuiteEntries.h"

using namespace ZEKSpace;

namespace {

using PictureGetter = void (EntryRefTarget::*)(int32_t&, const char*&);

// Each out is written only once the whole read succeeded; either may be null.
void GetPicture(ZEKEntryRef entry, PictureGetter get, int32_t* id, const char** name) {
  int32_t picture = 0;
  const char* pictureName = nullptr;
  (EntryOf(entry).*get)(picture, pictureName);
  if (id != nullptr) *id = picture;
  if (name != nullptr) *name = pictureName;
}

int32_t GetPictureIDOnly(ZEKEntryRef entry, PictureGetter get) {
  int32_t id = 0;
  GetPicture(entry, get, &id, nullptr);
  return id;
}

// Buffer sizes count in 16 bits: only the low half of the argument is the size.
int32_t LowSize(int32_t size) {
  return static_cast<uint16_t>(static_cast<uint32_t>(size));
}

}  // namespace

extern "C" {

// One picture state: by id and name, by id alone (the older tables), and by icon.
#define ZEK_ENTRY_PICTURE_ENTRIES(Prefix)                                                          \
  void ZEKEntrySuite_Set##Prefix##PictureID(ZEKEntryRef entry, int32_t id, const char* name) {     \
    ZEK_HANDLE_VOID(EntryRefTarget& target = EntryOf(entry);                                       \
                    target.Set##Prefix##PictureID(id, PluginText(name).Get()));                    \
  }                                                                                                \
  void ZEKEntrySuite_Get##Prefix##PictureID(ZEKEntryRef entry, int32_t* id, const char** name) {   \
    ZEK_HANDLE_VOID(GetPicture(entry, &EntryRefTarget::Get##Prefix##PictureID, id, name));         \
  }                                                                                                \
  void ZEKEntrySuite_Set##Prefix##PictureIDOnly(ZEKEntryRef entry, int32_t id) {                   \
    ZEK_HANDLE_VOID(EntryOf(entry).Set##Prefix##PictureID(id, nullptr));                           \
  }                                                                                                \
  int32_t ZEKEntrySuite_Get##Prefix##PictureIDOnly(ZEKEntryRef entry) {                            \
    ZEK_HANDLE_RESULT(Entry, Get##Prefix##PictureIDOnly,                                           \
                      GetPictureIDOnly(entry, &EntryRefTarget::Get##Prefix##PictureID));           \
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
