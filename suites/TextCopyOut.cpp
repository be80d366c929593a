#include "suites/TextCopyOut.h"

namespace ZEKSpace {

void CopyTextOut(const ZEKString& text, char* buffer, int32_t length) {
  if (ZEKString::HasUnicodeSuite()) {
    text.GetCString(buffer, length);
  } else {
    text.CopyNarrow(buffer, length);
  }
}

void CopyTextOut(const ZEKString& text, char16_t* buffer, int32_t length) {
  if (ZEKString::HasUnicodeSuite()) {
    text.GetUnicode(buffer, length);
  } else {
    text.CopyUnicode(buffer, length);
  }
}

}  // namespace ZEKSpace
