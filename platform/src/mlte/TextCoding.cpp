/*
 * Turns bytes into UTF-16 units and back, choosing the encoding by the type code. Unicode data is
 * copied byte for byte, while 8-bit text goes through the encoding tables of the world's
 * configured system script. An unknown type yields nullopt, which callers turn into an error.
 */
#include "mlte/TextCoding.h"

#include <cstring>

#include "core/World.h"
#include "encodings/Encodings.h"
#include "mlte/TextEditing.h"

namespace mlte {

namespace {

int32_t SystemScript() {
  return core::TheWorld().Config().systemScript;
}

}  // namespace

std::optional<Units> DecodeText(OSType type, std::string_view bytes) {
  if (type == kTXNUnicodeTextData) {
    // The division drops an odd last byte: five bytes make two units.
    Units units(bytes.size() / sizeof(UniChar));
    if (!units.empty()) std::memcpy(units.data(), bytes.data(), units.size() * sizeof(UniChar));
    return units;
  }
  if (type == kTXNTextData) return ToUnits(encodings::Decode(bytes, SystemScript()).text);
  return std::nullopt;
}

std::optional<std::string> EncodeText(OSType type, std::span<const UniChar> units) {
  if (type == kTXNUnicodeTextData) {
    return std::string(reinterpret_cast<const char*>(units.data()), units.size() * sizeof(UniChar));
  }
  if (type == kTXNTextData) return encodings::Encode(ToString(units), SystemScript()).bytes;
  return std::nullopt;
}

}  // namespace mlte
