/*
 * Builds the US key table, writes such a table as layout data and looks characters up in that
 * data. USKeys merges two tables, one for keys that Shift changes and one for keys that it
 * doesn't. Write and Translate must agree on the layout: the count, the plain row, then the
 * shifted row. A character of 0 means that a key types nothing, so gaps in the tables need no
 * entries.
 */
#include "script/KeyboardLayout.h"

#include "core/BigEndianReader.h"
#include "core/BigEndianWriter.h"

namespace keyboard {

namespace {

// A key whose character depends on Shift. The tables are lists, so their order doesn't matter and
// a key can be left out.
struct ShiftingKey {
  uint8_t virtualKey;
  char plain;
  char shifted;
};

struct Key {
  uint8_t virtualKey;
  char character;  // with and without Shift
};

constexpr char kReturn = 0x0D;
constexpr char kEnter = 0x03;
constexpr char kTab = 0x09;
constexpr char kBackspace = 0x08;
constexpr char kEscape = 0x1B;
// All function keys type this one character, so a program has to tell them apart by virtual key.
constexpr char kFunctionKey = 0x10;

constexpr ShiftingKey kShiftingKeys[] = {
    {0x00, 'a', 'A'},  {0x01, 's', 'S'}, {0x02, 'd', 'D'},  {0x03, 'f', 'F'}, {0x04, 'h', 'H'},
    {0x05, 'g', 'G'},  {0x06, 'z', 'Z'}, {0x07, 'x', 'X'},  {0x08, 'c', 'C'}, {0x09, 'v', 'V'},
    {0x0B, 'b', 'B'},  {0x0C, 'q', 'Q'}, {0x0D, 'w', 'W'},  {0x0E, 'e', 'E'}, {0x0F, 'r', 'R'},
    {0x10, 'y', 'Y'},  {0x11, 't', 'T'}, {0x12, '1', '!'},  {0x13, '2', '@'}, {0x14, '3', '#'},
    {0x15, '4', '$'},  {0x16, '6', '^'}, {0x17, '5', '%'},  {0x18, '=', '+'}, {0x19, '9', '('},
    {0x1A, '7', '&'},  {0x1B, '-', '_'}, {0x1C, '8', '*'},  {0x1D, '0', ')'}, {0x1E, ']', '}'},
    {0x1F, 'o', 'O'},  {0x20, 'u', 'U'}, {0x21, '[', '{'},  {0x22, 'i', 'I'}, {0x23, 'p', 'P'},
    {0x25, 'l', 'L'},  {0x26, 'j', 'J'}, {0x27, '\'', '"'}, {0x28, 'k', 'K'}, {0x29, ';', ':'},
    {0x2A, '\\', '|'}, {0x2B, ',', '<'}, {0x2C, '/', '?'},  {0x2D, 'n', 'N'}, {0x2E, 'm', 'M'},
    {0x2F, '.', '>'},  {0x32, '`', '~'},
};

// Editing keys, the keypad, F1 to F15, then Help, Home, Page Up, Forward Delete, End, Page Down
// and the arrows.
constexpr Key kKeys[] = {
    {0x24, kReturn},      {0x30, kTab},         {0x31, ' '},          {0x33, kBackspace},
    {0x34, kEnter},       {0x35, kEscape},      {0x41, '.'},          {0x43, '*'},
    {0x45, '+'},          {0x47, kEscape},      {0x4B, '/'},          {0x4C, kEnter},
    {0x4E, '-'},          {0x51, '='},          {0x52, '0'},          {0x53, '1'},
    {0x54, '2'},          {0x55, '3'},          {0x56, '4'},          {0x57, '5'},
    {0x58, '6'},          {0x59, '7'},          {0x5B, '8'},          {0x5C, '9'},
    {0x7A, kFunctionKey}, {0x78, kFunctionKey}, {0x63, kFunctionKey}, {0x76, kFunctionKey},
    {0x60, kFunctionKey}, {0x61, kFunctionKey}, {0x62, kFunctionKey}, {0x64, kFunctionKey},
    {0x65, kFunctionKey}, {0x6D, kFunctionKey}, {0x67, kFunctionKey}, {0x6F, kFunctionKey},
    {0x69, kFunctionKey}, {0x6B, kFunctionKey}, {0x71, kFunctionKey}, {0x72, 0x05},
    {0x73, 0x01},         {0x74, 0x0B},         {0x75, 0x7F},         {0x77, 0x04},
    {0x79, 0x0C},         {0x7B, 0x1C},         {0x7C, 0x1D},         {0x7D, 0x1F},
    {0x7E, 0x1E},
};

}  // namespace

sim::KeyboardKeys USKeys() {
  // Starting from zeros leaves keys that are in neither table unmapped.
  sim::KeyboardKeys keys{};
  for (const ShiftingKey& key : kShiftingKeys) {
    keys[key.virtualKey] = {static_cast<uint8_t>(key.plain), static_cast<uint8_t>(key.shifted)};
  }
  for (const Key& key : kKeys) {
    const auto character = static_cast<uint8_t>(key.character);
    // Shift makes no difference to these keys, so both characters are the same. No key is in both
    // tables, so this loop overwrites nothing from the one above.
    keys[key.virtualKey] = {character, character};
  }
  return keys;
}

// The two rows are written one after the other, not as pairs, because Translate finds the shifted
// row by skipping a whole plain row. A table of 128 keys makes 2 + 128 + 128 = 258 bytes.
std::vector<uint8_t> Write(const sim::KeyboardKeys& keys) {
  core::BigEndianWriter writer;
  writer.U16(static_cast<uint16_t>(keys.size()));
  for (const sim::KeyChars& key : keys)
    writer.U8(key.plain);
  for (const sim::KeyChars& key : keys)
    writer.U8(key.shifted);
  return writer.Take();
}

uint8_t Translate(std::span<const uint8_t> layout, uint8_t virtualKey, bool shift) {
  core::BigEndianReader reader(layout);
  const std::optional<uint16_t> count = reader.U16();
  // The key is checked against the count in the data. Without that, a plain lookup beyond a short
  // row would read from the shifted one.
  if (!count || virtualKey >= *count || *count > sim::kVirtualKeyCount) return 0;
  // The shifted row starts one full row later. For key 0x01 with Shift and a count of 128, 129
  // bytes are skipped after the count and the next one is 'S'.
  const std::size_t row = shift ? *count : 0;
  if (!reader.Bytes(row + virtualKey)) return 0;
  // The data may end exactly where the character should be, which also gives 0.
  return reader.U8().value_or(0);
}

}  // namespace keyboard
