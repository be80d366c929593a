// List entry suite entries: the entry's pictures, its text in both forms, its font and colours.
#include <cstdint>

#include "handles/PluginText.h"
#include "suites/ListEntrySuiteEntries.h"
#include "suites/PictureCopyOut.h"
#include "suites/TextCopyOut.h"

using namespace ZEKSpace;

extern "C" {

// The three picture states; a read of id and name zeroes the outs once the handle is good.
ZEK_ENTRY_PICTURE_ENTRIES(ListEntry, , ZeroThenCopyPictureOut)
ZEK_ENTRY_PICTURE_ENTRIES(ListEntry, Selected, ZeroThenCopyPictureOut)
ZEK_ENTRY_PICTURE_ENTRIES(ListEntry, Disabled, ZeroThenCopyPictureOut)

ZEK_ENTRY_TEXT_ENTRIES(ListEntry)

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
