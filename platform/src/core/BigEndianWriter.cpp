/*
 * Appends to a byte vector, high byte first: wider integers split into halves until U8 pushes
 * single bytes. Each call returns the writer, so calls can be chained.
 */
#include "core/BigEndianWriter.h"

#include <algorithm>

namespace core {

BigEndianWriter& BigEndianWriter::U8(uint8_t value) {
  bytes_.push_back(value);
  return *this;
}

BigEndianWriter& BigEndianWriter::U16(uint16_t value) {
  // The cast drops the high bits: 0x1234 is written as 12, then 34.
  return U8(static_cast<uint8_t>(value >> 8)).U8(static_cast<uint8_t>(value));
}

BigEndianWriter& BigEndianWriter::U32(uint32_t value) {
  return U16(static_cast<uint16_t>(value >> 16)).U16(static_cast<uint16_t>(value));
}

BigEndianWriter& BigEndianWriter::Bytes(std::span<const uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

BigEndianWriter& BigEndianWriter::PascalString(std::string_view text,
                                               std::optional<uint8_t> claimedLength) {
  const std::size_t length = std::min<std::size_t>(text.size(), 255);
  // A claim changes only the length byte: "ab" with a claim of 9 is written as 9, 'a', 'b'.
  U8(claimedLength.value_or(static_cast<uint8_t>(length)));
  const auto* begin = reinterpret_cast<const uint8_t*>(text.data());
  return Bytes({begin, length});
}

}  // namespace core
