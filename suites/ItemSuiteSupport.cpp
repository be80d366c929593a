// What the item suite's entries share beyond the dialog suite's helpers: dialog handles of
// model dialogs and the text copy-outs.
#include <algorithm>

#include "model/dialogs/ZEKDialog.h"
#include "suites/DialogAdapterMap.h"
#include "suites/ItemSuiteEntries.h"

namespace ZEKSpace {

ZEKDialogRef DialogHandleOf(const ZEKDialog* dialog) {
  if (dialog == nullptr) return nullptr;
  DialogRefTarget* target = DialogAdapterMap::Instance().Find(dialog);
  return target != nullptr ? HandleOf(target) : nullptr;
}

int32_t LengthOf(const ZEKString& text) {
  return static_cast<int32_t>(std::min<std::size_t>(text.Length(), INT32_MAX));
}

void CopyNarrowOut(const ZEKString& text, char* buffer, int32_t length) {
  RequirePointer(buffer);
  if (ZEKString::HasUnicodeSuite()) {
    text.GetCString(buffer, length);
  } else {
    text.CopyNarrow(buffer, length);
  }
}

void CopyUnicodeOut(const ZEKString& text, char16_t* buffer, int32_t length) {
  RequirePointer(buffer);
  if (ZEKString::HasUnicodeSuite()) {
    text.GetUnicode(buffer, length);
  } else {
    text.CopyUnicode(buffer, length);
  }
}

}  // namespace ZEKSpace
