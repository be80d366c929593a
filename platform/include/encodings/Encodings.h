// Text encodings shared by the stand-in's Core Foundation and Script Manager services and by the
// replacement host's converters: one table set, so every side agrees on every byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace encodings {

// Encoding numbers: the script codes for the 8-bit encodings, as the platform numbers them.
inline constexpr int32_t kMacRoman = 0;
inline constexpr int32_t kJapanese = 1;  // Shift-JIS subset
inline constexpr int32_t kTradChinese = 2;
inline constexpr int32_t kKorean = 3;
inline constexpr int32_t kSimpChinese = 25;
inline constexpr int32_t kUnicode = 0x0100;  // UTF-16, native byte order
inline constexpr int32_t kASCII = 0x0600;
inline constexpr int32_t kUTF8 = 0x08000100;

// True for the encodings above. Any other number has no mapping: every byte decodes, and every
// character encodes, as unmappable.
bool IsKnownEncoding(int32_t encoding);
// True for the 8-bit double-byte scripts 1, 2, 3 and 25.
bool IsDoubleByteScript(int32_t script);
// Lead and trail byte tests of a double-byte script; always false for single-byte scripts.
bool IsLeadByte(int32_t script, uint8_t byte);
bool IsTrailByte(int32_t script, uint8_t byte);

// Byte type at an offset, scanning from the start of the text: 0 single byte, -1 first byte of a
// double-byte character, 1 its last byte. Offsets outside the text answer 0.
int ByteTypeAt(std::string_view text, std::size_t offset, int32_t script);

struct Decoded {
  std::u16string text;
  std::size_t unmappable = 0;  // bytes that had no mapping (each became U+FFFD)
};
struct Encoded {
  std::string bytes;
  std::size_t unmappable = 0;  // characters that had no mapping (each became the loss byte)
};

// Bytes in an encoding to UTF-16. A lone final lead byte gives U+FFFD and counts as unmappable.
Decoded Decode(std::string_view bytes, int32_t encoding);
// UTF-16 to bytes in an encoding; unmappable characters become lossByte and are counted.
Encoded Encode(std::u16string_view text, int32_t encoding, char lossByte = '?');
// True when every unit of the text maps into the encoding.
bool CanEncode(std::u16string_view text, int32_t encoding);
// Largest number of bytes one UTF-16 unit can take in the encoding (1, 2, 3 or 2 for UTF-16).
std::size_t MaxBytesPerUnit(int32_t encoding);

}  // namespace encodings
