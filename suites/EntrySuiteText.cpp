// Entry suite entries: the entry's pictures and its text in both forms.
#include <cstdint>

#include "handles/PluginText.h"
#include "suites/EntrySuiteEntries.h"
#include "suites/PictureCopyOut.h"
#include "suites/TextCopyOut.h"

using namespace ZEKSpace;

extern "C" {

// The three picture states; a read of id and name leaves the outs alone when the handle is bad.
ZEK_ENTRY_PICTURE_ENTRIES(Entry, , CopyPictureOut)
ZEK_ENTRY_PICTURE_ENTRIES(Entry, Selected, CopyPictureOut)
ZEK_ENTRY_PICTURE_ENTRIES(Entry, Disabled, CopyPictureOut)

ZEK_ENTRY_TEXT_ENTRIES(Entry)

}  // extern "C"
