// The dialog suite's text: set from 8-bit or UTF-16 strings, copied out into bounded buffers.
#include "handles/PluginText.h"
#include "suites/DialogSuiteEntries.h"
#include "suites/DialogSuiteEntry.h"

using namespace ZEKSpace;
namespace N = ZEKSpace::DialogNeutral;

namespace {

int32_t TextLength(DialogRefTarget& dialog) {
  return dialog.GetTextLength();
}

}  // namespace

extern "C" {

void ZEKDialogSuite_SetText(ZEKDialogRef dialog, const char* text) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetText(PluginText(RequirePointer(text)).Get()); });
}

void ZEKDialogSuite_SetTextW(ZEKDialogRef dialog, const char16_t* text) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetTextW(PluginText(RequirePointer(text)).Get()); });
}

void ZEKDialogSuite_GetText(ZEKDialogRef dialog, char* buffer, int32_t length) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.GetText(RequirePointer(buffer), length); });
}

void ZEKDialogSuite_GetTextW(ZEKDialogRef dialog, char16_t* buffer, int32_t length) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.GetTextW(RequirePointer(buffer), length); });
}

// Two slots over one length: each has its own function so every slot has its own address.
int32_t ZEKDialogSuite_GetTextLength(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetTextLength, TextLength);
}

int32_t ZEKDialogSuite_GetTextLengthW(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetTextLengthW, TextLength);
}

}  // extern "C"
