#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The platform's script services as the system uses them.

// Script code that stands for the script of the system font.
inline constexpr int16_t kSystemFontScript = 32767;

// Kinds of byte answered by GetCharByteKind.
inline constexpr int16_t kSingleByte = 0;
inline constexpr int16_t kFirstByte = 1;
inline constexpr int16_t kLastByte = 2;

// Keeps the double-byte scripts (Japanese, Korean, both Chinese); every other code becomes Roman.
int16_t NormalizeScript(int32_t script);

// The system script, or the system font's script when the system script is Roman.
int16_t GetSystemScript();

// The keyboard's script when it is a double-byte one, else Roman.
int16_t GetKeyboardScript();
// 2 on a Japanese system while Roman input is not forced, else 1.
int16_t GetScriptFontSizeClass();

// Roman text input is forced by option 0x800 in every script, by 0x10 in Korean and by 0x20 in
// both Chinese scripts.
bool IsRomanInputForced(uint32_t options, int16_t systemScript);

// Kind of the byte at the offset, found by scanning the text from its start; bytes 0 to offset
// are read. A negative offset or a null text gives kSingleByte.
int16_t GetCharByteKind(const char* text, int32_t offset, int16_t script);

// Zero-terminated 8-bit strings, scanned once from the start; a lead byte just before the
// terminator is never paired with it. Null strings are left alone.

// Lower-cases the ASCII letters among the single bytes; both bytes of every double-byte character
// of the system font's script stay as they are.
void LowercaseCStringDBCS(char* text);
// The first single byte equal to c, never a byte of a double-byte character; null when there is
// none or c is 0.
const char* FindCharDBCS(const char* text, char c, int16_t script);
// Removes a last byte that is the first byte of a double-byte character. Answers the kind the last
// byte had (0 for an empty string).
int16_t TrimTrailingLeadByte(char* text, int16_t script);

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
  // Kind of the byte at the offset; bytes 0 to offset are read.
  int16_t KindAt(const char* text, std::size_t offset) const;

 private:
  std::array<bool, 256> leads_{};
};
