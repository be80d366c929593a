// Building big-endian resource data, for the system file's resources and the test fixtures.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace core {

class BigEndianWriter {
 public:
  BigEndianWriter& U8(uint8_t value);
  BigEndianWriter& U16(uint16_t value);
  BigEndianWriter& U32(uint32_t value);
  BigEndianWriter& Bytes(std::span<const uint8_t> bytes);
  // A length byte and the text, cut at 255 bytes; a claimed length byte may lie about the text.
  BigEndianWriter& PascalString(std::string_view text,
                                std::optional<uint8_t> claimedLength = std::nullopt);

  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace core
