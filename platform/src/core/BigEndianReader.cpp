/*
 * Decodes integers and byte runs from a span while moving an offset forward. All reads end in
 * Bytes, which holds the one bounds check and moves the offset only on success; PascalString makes
 * two reads and so has to restore the offset itself.
 */
#include "core/BigEndianReader.h"

namespace core {

// Each byte pushes the earlier ones up by eight bits: 12 34 gives 0x12, then 0x1234. A width above
// 4 would shift the first bytes out.
std::optional<uint32_t> BigEndianReader::Unsigned(std::size_t width) {
  const std::optional<std::span<const uint8_t>> bytes = Bytes(width);
  if (!bytes) return std::nullopt;
  uint32_t value = 0;
  for (const uint8_t byte : *bytes)
    value = (value << 8) | byte;
  return value;
}

std::optional<uint8_t> BigEndianReader::U8() {
  const std::optional<uint32_t> value = Unsigned(1);
  if (!value) return std::nullopt;
  return static_cast<uint8_t>(*value);
}

std::optional<uint16_t> BigEndianReader::U16() {
  const std::optional<uint32_t> value = Unsigned(2);
  if (!value) return std::nullopt;
  return static_cast<uint16_t>(*value);
}

std::optional<int16_t> BigEndianReader::S16() {
  const std::optional<uint16_t> value = U16();
  if (!value) return std::nullopt;
  // Keeps the bit pattern: FF FE reads as 0xFFFE and becomes -2.
  return static_cast<int16_t>(*value);
}

std::optional<uint32_t> BigEndianReader::U32() {
  return Unsigned(4);
}

std::optional<int32_t> BigEndianReader::S32() {
  const std::optional<uint32_t> value = U32();
  if (!value) return std::nullopt;
  return static_cast<int32_t>(*value);
}

std::optional<std::span<const uint8_t>> BigEndianReader::Bytes(std::size_t count) {
  // Comparing with what remains avoids the sum offset_ + count, which could wrap for a huge count.
  if (count > Remaining()) return std::nullopt;
  const std::span<const uint8_t> bytes = bytes_.subspan(offset_, count);
  offset_ += count;
  return bytes;
}

std::optional<std::span<const uint8_t>> BigEndianReader::PascalString() {
  const std::size_t start = offset_;
  const std::optional<uint8_t> length = U8();
  if (!length) return std::nullopt;
  const std::optional<std::span<const uint8_t>> text = Bytes(*length);
  // The length byte is already consumed here. With 05 41 42 only two of five bytes remain, so the
  // offset returns to the 05.
  if (!text) offset_ = start;
  return text;
}

}  // namespace core
