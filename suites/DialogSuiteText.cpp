// The dialog suite's text: set from 8-bit or UTF-16 strings, copied out into bounded buffers.
#include "frame/ZEKString.h"
#include "model/dialogs/ZEKDialog.h"
#include "suites/DialogSuiteEntries.h"
#include "suites/DialogSuiteEntry.h"

using namespace ZEKSpace;
namespace N = ZEKSpace::DialogNeutral;

namespace {

int32_t TextLength(ZEKDialog& dialog) {
  return static_cast<int32_t>(dialog.GetText().Length());
}

}  // namespace

extern "C" {

void ZEKDialogSuite_SetText(ZEKDialogRef dialog, const char* text) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetText(ZEKString(RequirePointer(text))); });
}

void ZEKDialogSuite_SetTextW(ZEKDialogRef dialog, const char16_t* text) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetText(ZEKString(RequirePointer(text))); });
}

// The copies write nothing for a length of 0 or less and always terminate within the length.
void ZEKDialogSuite_GetText(ZEKDialogRef dialog, char* buffer, int32_t length) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.GetText().CopyNarrow(RequirePointer(buffer), length); });
}

void ZEKDialogSuite_GetTextW(ZEKDialogRef dialog, char16_t* buffer, int32_t length) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.GetText().CopyUnicode(RequirePointer(buffer), length); });
}

// Two slots over one length: each has its own function so every slot has its own address.
int32_t ZEKDialogSuite_GetTextLength(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetTextLength(), TextLength);
}

int32_t ZEKDialogSuite_GetTextLengthW(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetTextLengthW(), TextLength);
}

}  // extern "C"
