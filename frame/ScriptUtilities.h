#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The platform's script services as the system uses them.

// Script code that stands for the script of the system font.
inline constexpr int16_t kSystemFontScript = 32767;

// Kinds of byte answered by GetCharByteKind.
inline constexpr int16_t kSingleByte = 0;
inline constexpr int16_t kFirstByte = 1;
inline constexpr int16_t kLastByte = 2;

// Keeps the double-byte scripts 1, 2, 3 and 25; every other code becomes 0 (Roman).
int16_t NormalizeScript(int32_t script);

// The system script, or the system font's script when the system script is Roman.
int16_t GetSystemScript();

// Kind of the byte at the offset, found by scanning the text from its start.
int16_t GetCharByteKind(const char* text, int16_t offset, int16_t script);

// The first bytes of double-byte characters of one script, read from the platform once, so that
// 8-bit text is scanned forward in a single pass: a first byte starts a pair and the byte after
// it is the pair's last byte.
class LeadByteTable {
 public:
  explicit LeadByteTable(int16_t script);

  bool IsLead(uint8_t byte) const { return leads_[byte]; }

  // The text holds the first byte of a double-byte character.
  bool ContainsFirstByte(std::string_view text) const;
  // The text's last byte is the first byte of a double-byte character.
  bool EndsInFirstByte(std::string_view text) const;

 private:
  std::array<bool, 256> leads_{};
};
