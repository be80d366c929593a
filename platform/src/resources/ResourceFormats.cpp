/*
 * Converts string lists, cursors and pixel patterns to and from big-endian resource bytes, and
 * writes a pair of number separators. Each reader takes the fields in the order its writer puts
 * them, and gives nothing as soon as one it needs is missing. No state is kept between calls.
 */
#include "resources/ResourceFormats.h"

#include "core/BigEndianReader.h"
#include "core/BigEndianWriter.h"

namespace resources {

namespace {

template <std::size_t N>
void WriteRows(core::BigEndianWriter& writer, const std::array<uint16_t, N>& rows) {
  for (const uint16_t row : rows)
    writer.U16(row);
}

// A failure leaves the earlier rows already overwritten; ReadCursor then discards the whole image.
template <std::size_t N>
bool ReadRows(core::BigEndianReader& reader, std::array<uint16_t, N>& rows) {
  for (uint16_t& row : rows) {
    const std::optional<uint16_t> value = reader.U16();
    if (!value) return false;
    row = *value;
  }
  return true;
}

}  // namespace

std::vector<uint8_t> WriteStrList(std::span<const std::string> strings,
                                  std::optional<uint16_t> claimedCount) {
  core::BigEndianWriter writer;
  // A claimed count replaces the true one, so a list can announce more or fewer strings than
  // follow.
  writer.U16(claimedCount.value_or(static_cast<uint16_t>(strings.size())));
  for (const std::string& string : strings)
    writer.PascalString(string);
  return writer.Take();
}

std::optional<std::span<const uint8_t>> ReadStrListItem(std::span<const uint8_t> list, int index) {
  core::BigEndianReader reader(list);
  const std::optional<uint16_t> count = reader.U16();
  // Items count from 1, so index 0 is refused.
  if (!count || index < 1 || index > *count) return std::nullopt;
  // Strings vary in length and the list holds no offsets, so item 3 is reached by reading past
  // two. The count alone proves nothing: the bytes may end sooner.
  for (int skipped = 1; skipped < index; ++skipped) {
    if (!reader.PascalString()) return std::nullopt;
  }
  // The span owns no bytes, so the list must outlive it.
  return reader.PascalString();
}

std::vector<uint8_t> WriteCursor(const CursorImage& cursor) {
  core::BigEndianWriter writer;
  WriteRows(writer, cursor.data);
  WriteRows(writer, cursor.mask);
  // Vertical comes before horizontal, and ReadCursor relies on that order.
  writer.U16(static_cast<uint16_t>(cursor.hotSpotV)).U16(static_cast<uint16_t>(cursor.hotSpotH));
  return writer.Take();
}

std::optional<CursorImage> ReadCursor(std::span<const uint8_t> bytes) {
  core::BigEndianReader reader(bytes);
  CursorImage cursor;
  if (!ReadRows(reader, cursor.data) || !ReadRows(reader, cursor.mask)) return std::nullopt;
  const std::optional<int16_t> v = reader.S16();
  const std::optional<int16_t> h = reader.S16();
  if (!v || !h) return std::nullopt;
  cursor.hotSpotV = *v;
  cursor.hotSpotH = *h;
  return cursor;
}

std::vector<uint8_t> WriteItl0(char decimalSeparator, char thousandsSeparator) {
  return {static_cast<uint8_t>(decimalSeparator), static_cast<uint8_t>(thousandsSeparator)};
}

std::vector<uint8_t> WritePixPat(const PixPatImage& pixPat) {
  core::BigEndianWriter writer;
  writer.Bytes(pixPat.pattern).U16(pixPat.red).U16(pixPat.green).U16(pixPat.blue);
  return writer.Take();
}

std::optional<PixPatImage> ReadPixPat(std::span<const uint8_t> bytes) {
  core::BigEndianReader reader(bytes);
  PixPatImage pixPat;
  const std::optional<std::span<const uint8_t>> pattern = reader.Bytes(pixPat.pattern.size());
  const std::optional<uint16_t> red = reader.U16();
  const std::optional<uint16_t> green = reader.U16();
  const std::optional<uint16_t> blue = reader.U16();
  if (!pattern || !red || !green || !blue) return std::nullopt;
  std::copy(pattern->begin(), pattern->end(), pixPat.pattern.begin());
  pixPat.red = *red;
  pixPat.green = *green;
  pixPat.blue = *blue;
  return pixPat;
}

}  // namespace resources
