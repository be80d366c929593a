// Writers and bounds-checked readers of the resource formats the stand-in itself knows. All
// numbers are big-endian.
//   'STR#'  u16 count, then count Pascal strings.
//   'CURS'  16 u16 rows of image bits, 16 u16 rows of mask bits (the most significant bit is the
//           leftmost pixel), then the hot spot as i16 v and i16 h: 68 bytes.
//   'itl0'  byte 0 the decimal separator, byte 1 the thousands separator.
//   'ppat'  8 bytes of an 8x8 pattern (one row per byte, most significant bit leftmost), then
//           the colour of its set bits as u16 red, green and blue: 14 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace resources {

// With a claimed count, the list says it holds that many strings whatever follows.
std::vector<uint8_t> WriteStrList(std::span<const std::string> strings,
                                  std::optional<uint16_t> claimedCount = std::nullopt);
// The string at the index (from 1); nothing when the index is beyond the count or the data ends
// before the string does.
std::optional<std::span<const uint8_t>> ReadStrListItem(std::span<const uint8_t> list, int index);

struct CursorImage {
  std::array<uint16_t, 16> data{};
  std::array<uint16_t, 16> mask{};
  int16_t hotSpotV = 0;
  int16_t hotSpotH = 0;
};
std::vector<uint8_t> WriteCursor(const CursorImage& cursor);
std::optional<CursorImage> ReadCursor(std::span<const uint8_t> bytes);

std::vector<uint8_t> WriteItl0(char decimalSeparator, char thousandsSeparator);

struct PixPatImage {
  std::array<uint8_t, 8> pattern{};
  uint16_t red = 0;
  uint16_t green = 0;
  uint16_t blue = 0;
};
std::vector<uint8_t> WritePixPat(const PixPatImage& pixPat);
std::optional<PixPatImage> ReadPixPat(std::span<const uint8_t> bytes);

}  // namespace resources
