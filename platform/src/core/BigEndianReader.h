// The one reader of big-endian resource and file data. Every read is bounds-checked: a read past
// the end answers nothing and consumes nothing, so a parser stops instead of over-reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace core {

class BigEndianReader {
 public:
  explicit BigEndianReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  std::optional<uint8_t> U8();
  std::optional<uint16_t> U16();
  std::optional<int16_t> S16();
  std::optional<uint32_t> U32();
  std::optional<int32_t> S32();
  // The next count bytes, in place.
  std::optional<std::span<const uint8_t>> Bytes(std::size_t count);
  // A length byte and that many bytes; the answer is the bytes without the length.
  std::optional<std::span<const uint8_t>> PascalString();

  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return bytes_.size() - offset_; }

 private:
  std::optional<uint32_t> Unsigned(std::size_t width);

  std::span<const uint8_t> bytes_;
  std::size_t offset_ = 0;
};

}  // namespace core
