/*
 * Decodes bytes from the system encoding, asked for on each call, and encodes the result as UTF-8.
 */
#include "dialogs/SystemText.h"

#include <cstdint>

#include "encodings/Encodings.h"
#include "mac/CoreFoundation.h"

namespace dialogs {

std::string UTF8OfSystemText(std::string_view bytes) {
  const auto system = static_cast<int32_t>(CFStringGetSystemEncoding());
  return encodings::Encode(encodings::Decode(bytes, system).text, encodings::kUTF8).bytes;
}

std::string UTF8OfPascal(ConstStr255Param text) {
  if (text == nullptr) return {};
  // Byte 0 is the length, so at most 255 characters follow.
  return UTF8OfSystemText({reinterpret_cast<const char*>(text + 1), text[0]});
}

}  // namespace dialogs
