/*
 * Converts a number typed in full-width characters to single bytes, in place. The script picks a
 * table with the code of its zero and its signs, and the text is read once into a local buffer.
 * The caller's text is overwritten only after all of it has converted, so a refusal leaves it
 * untouched.
 */
#include "model/dialogs/FullWidthDigits.h"

#include <cstring>
#include <span>

#include "frame/ScriptUtilities.h"
#include "model/dialogs/NumberText.h"

namespace {

struct FullWidthChar {
  uint16_t code;
  char character;
};

struct FullWidthTable {
  int16_t script;
  uint16_t zero;  // the first of ten consecutive digit codes
  std::span<const FullWidthChar> signs;
};

constexpr FullWidthChar kJapanese[] = {
    {0x8141, '.'}, {0x8142, '.'}, {0x8143, '.'}, {0x8144, '.'}, {0x817B, '+'},
    {0x817C, '-'}, {0x8196, '*'}, {0x817E, '*'}, {0x815E, '/'}, {0x8180, '/'},
};
constexpr FullWidthChar kTraditionalChinese[] = {
    {0xA143, '.'}, {0xA141, '.'}, {0xA1CF, '+'}, {0xA1D0, '-'}, {0xA1AF, '*'}, {0xA1FE, '/'},
};
constexpr FullWidthChar kKorean[] = {
    {0xA3AC, '.'}, {0xA3AE, '.'}, {0xA3AB, '+'}, {0xA3AD, '-'}, {0xA3AA, '*'}, {0xA3AF, '/'},
};
constexpr FullWidthChar kSimplifiedChinese[] = {
    {0xA3AC, '.'}, {0xA1A2, '.'}, {0xA1A3, '.'}, {0xA3AB, '+'},
    {0xA3AD, '-'}, {0xA3AA, '*'}, {0xA1C1, '*'}, {0xA1C2, '/'},
};

constexpr FullWidthTable kTables[] = {
    {1, 0x824F, kJapanese},
    {2, 0xA2AF, kTraditionalChinese},
    {3, 0xA3B0, kKorean},
    {25, 0xA3B0, kSimplifiedChinese},
};

const FullWidthTable* TableOf(int16_t script) {
  for (const FullWidthTable& table : kTables)
    if (table.script == script) return &table;
  return nullptr;
}

// The single byte for a double-byte code; 0 when it has none.
char SingleOf(const FullWidthTable& table, uint16_t code) {
  // The distance from the script's zero is the digit: for Japanese, 0x8251 - 0x824F = 2 gives '2'.
  if (code >= table.zero && code < table.zero + 10)
    return static_cast<char>('0' + code - table.zero);
  for (const FullWidthChar& sign : table.signs)
    if (sign.code == code) return sign.character;
  return '\0';
}

// strchr also finds the terminating zero, so a zero byte would pass; the calling loop stops before
// one.
bool IsNumberByte(char c) {
  return (c >= '0' && c <= '9') || std::strchr(".+-*/", c) != nullptr;
}

}  // namespace

bool NormaliseFullWidthNumber(char* text, int16_t script) {
  const FullWidthTable* table = TableOf(script);
  // The result is never longer than the text, so this limit also bounds the writes to converted.
  if (table == nullptr || text == nullptr || std::strlen(text) >= kNumberTextSize - 1) return false;
  const LeadByteTable leads(script);
  char converted[kNumberTextSize];
  std::size_t length = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    const auto byte = static_cast<uint8_t>(*p);
    char single = *p;
    // A lead byte right before the terminator has no second byte; it takes the single-byte test,
    // so the scan cannot step over the end.
    if (leads.IsLead(byte) && p[1] != '\0') {
      single = SingleOf(*table, static_cast<uint16_t>(byte << 8 | static_cast<uint8_t>(p[1])));
      ++p;
      if (single == '\0') return false;
    } else if (!IsNumberByte(single)) {
      return false;
    }
    converted[length++] = single;
  }
  converted[length] = '\0';
  std::memcpy(text, converted, length + 1);
  return true;
}
