#pragma once

#include <cstddef>
#include <cstdint>

#include <mac/MacTypes.h>

// Reads big-endian resource data front to back without ever reading past its end. A read that
// does not fit answers false and leaves the offset, and except for strings the output, as they
// were.
class BigEndianCursor {
 public:
  // Null data counts as no data.
  BigEndianCursor(const uint8_t* data, size_t size)
      : data_(data), size_(data != nullptr ? size : 0) {}

  bool ReadU8(uint8_t& value);
  bool ReadI16(int16_t& value);
  bool ReadU16(uint16_t& value);
  bool ReadU32(uint32_t& value);
  // Top, left, bottom, right.
  bool ReadRect(Rect& rect);
  // A length byte and that many bytes, cut to the bytes present (out[0] is the length kept).
  // False, with out empty, only when not even the length byte is there.
  bool ReadPascalString(unsigned char (&out)[256]);
  // Steps over count bytes; false (not moving) when fewer are left.
  bool Skip(size_t count);
  // Moves to the next even offset, but never past the end.
  void AlignEven();

  size_t Offset() const { return offset_; }
  size_t Remaining() const { return size_ - offset_; }

 private:
  // The next count bytes, big-endian, as one number; false when they are not all there.
  bool ReadNumber(size_t count, uint32_t& value);

  const uint8_t* data_;
  size_t size_;
  size_t offset_ = 0;
};
