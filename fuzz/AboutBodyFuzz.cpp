// An about box's body as anything, 8-bit Japanese or UTF-16: the scanned text keeps within the
// 299-byte cut, never ends on the first byte of a double-byte character, and counts at most one
// line more than it has line breaks.
//
// Header: bit 0 of the first byte makes the rest big-endian UTF-16 units; else it is the text.
#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "frame/ScriptUtilities.h"
#include "frame/ZEKString.h"
#include "model/dialogs/AboutBodyText.h"

namespace {

constexpr int16_t kJapanese = 1;

ZEKString BodyOf(const uint8_t* data, size_t size, bool wide) {
  if (!wide) {
    return ZEKString(std::string(reinterpret_cast<const char*>(data), size).c_str(), kJapanese);
  }
  std::u16string units;
  for (size_t i = 0; i + 1 < size; i += 2)
    units.push_back(static_cast<char16_t>((data[i] << 8) | data[i + 1]));
  return ZEKString(units.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!ReadyStringWorld(kJapanese) || size == 0 || size > 4096) return 0;
  const bool wide = (data[0] & 1) != 0;
  const AboutBodyText body = ScanAboutBody(BodyOf(data + 1, size - 1, wide));
  const std::string& text = body.text;
  Require(text.size() <= static_cast<size_t>(AboutBodyText::kMaxLength));
  Require(body.justification >= 0 && body.justification <= 2);
  const auto breaks = std::count(text.begin(), text.end(), '\r');
  Require(body.lines == breaks || body.lines == breaks + 1);
  if (!wide && !text.empty()) {
    Require(GetCharByteKind(text.c_str(), static_cast<int16_t>(text.size() - 1), kJapanese) !=
            kFirstByte);
  }
  return 0;
}
