// An 8-bit encoding: bytes that stand alone, and for the double-byte scripts lead-trail pairs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "encodings/Encodings.h"
#include "encodings/FullWidthOverrides.h"
#include "encodings/ScriptBytes.h"

namespace encodings::detail {

// Marks a byte without a character; U+FFFF is a noncharacter, so no byte maps to it.
inline constexpr char16_t kNoCharacter = 0xFFFF;
inline constexpr char16_t kReplacement = 0xFFFD;

class ByteCodec {
 public:
  // singles: the character of each byte that is not a lead byte. pairs: null for single-byte
  // encodings. Pairs not in the overrides map in order onto the ideographs from U+4E00.
  ByteCodec(const std::array<char16_t, 256>& singles, const ScriptBytes* pairs,
            const std::vector<Override>& overrides);

  Decoded Decode(std::string_view bytes) const;
  Encoded Encode(std::u16string_view text, char lossByte) const;
  std::size_t MaxBytesPerUnit() const { return leads_.empty() ? 1 : 2; }

 private:
  char16_t DecodePair(uint8_t lead, uint8_t trail) const;
  // Appends the bytes of one unit; false when it has no mapping.
  bool EncodeUnit(char16_t unit, std::string& out) const;

  std::array<char16_t, 256> singles_;
  std::array<int, 256> leadIndex_;   // -1 for bytes that are not lead bytes
  std::array<int, 256> trailIndex_;  // -1 for bytes that are not trail bytes
  std::vector<uint8_t> leads_;
  std::vector<uint8_t> trails_;
  std::unordered_map<char16_t, uint8_t> byteOfUnit_;
  std::unordered_map<char16_t, uint16_t> overrideCodeOfUnit_;
  std::unordered_map<uint16_t, char16_t> overrideUnitOfCode_;
};

// The codec of MacRoman, ASCII or a double-byte script; null for any other encoding.
const ByteCodec* FindByteCodec(int32_t encoding);

}  // namespace encodings::detail
