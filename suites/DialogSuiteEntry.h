#pragma once

#include <cstdint>

#include <zek/ZEKDialogSuite.h>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "handles/SuiteEntry.h"
#include "handles/Verify.h"

namespace ZEKSpace {

// What the dialog suite's entries share: the handle object behind a verified handle, and the
// plug-in's words and booleans as the handle objects take them.

inline bool IsTrue(ZEKBool value) {
  return value != 0;
}
inline ZEKBool ToBool(bool value) {
  return value ? 1 : 0;
}
inline uintptr_t ToWord(ZEKUserData data) {
  return static_cast<uintptr_t>(data);
}
inline ZEKUserData FromWord(uintptr_t word) {
  return static_cast<ZEKUserData>(word);
}

// Runs op on the handle object behind the dialog handle inside the entry boundary; the neutral
// result when the handle does not verify or op throws.
template <typename Result, typename Op>
Result OnDialog(ZEKDialogRef dialog, Result neutral, Op op) noexcept {
  return EntryResult(neutral, [&]() -> Result { return op(*VerifyDialogRef(dialog)); });
}
template <typename Op>
void OnDialog(ZEKDialogRef dialog, Op op) noexcept {
  EntryVoid([&] { op(*VerifyDialogRef(dialog)); });
}
// The same for entries that report an error code; op answers a status, non-zero is failure.
template <typename Op>
KXErr OnDialogCode(ZEKDialogRef dialog, Op op) noexcept {
  return EntryError([&] {
    const KXErr status = op(*VerifyDialogRef(dialog));
    if (status != kErrNone) throw Tessel::KXErrException(status);
  });
}

}  // namespace ZEKSpace
