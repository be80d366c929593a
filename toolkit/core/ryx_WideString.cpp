#include "toolkit/core/ryx_WideString.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include <mac/CoreFoundation.h>
#include <mac/Script.h>

#include "frame/WideStrings.h"
#include "toolkit/core/ryx_CFStringHolder.h"

namespace RYX {

const WideString& EmptyWideString() noexcept {
  static const WideString empty;
  return empty;
}

void UniCharsToWideString(WideString& wide, const char16_t* text) {
  wide.clear();
  if (text == nullptr) return;
  for (; *text != 0; ++text)
    wide.push_back(*text);
}

bool WideToUniCharBuffer(const WideString* text, int32_t capacity, char16_t* buffer) noexcept {
  if (capacity <= 0) return false;
  const std::u32string_view wide = text != nullptr ? std::u32string_view(*text) : U"";
  return ZEKSpace::CopyWideToUTF16Buffer(wide, buffer, static_cast<uint32_t>(capacity));
}

}  // namespace RYX
