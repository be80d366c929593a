/*
 * Reaches a dialog's option word from C callbacks, verifying the handle inside the entry wrapper
 * on each call.
 */
#include "handles/DialogResourceOptions.h"

#include "handles/SuiteEntry.h"
#include "handles/Verify.h"

extern "C" void ZEKDialogResourceSetOptions(ZEKDialogRef dialog, uint32_t options) {
  ZEKSpace::EntryVoid([&] { ZEKSpace::VerifyDialogRef(dialog)->SetOptions(options); });
}

extern "C" uint32_t ZEKDialogResourceGetOptions(ZEKDialogRef dialog) {
  // The first argument is the result when verification fails, and its type fixes the width.
  return ZEKSpace::EntryResult(uint32_t{0},
                               [&] { return ZEKSpace::VerifyDialogRef(dialog)->GetOptions(); });
}
