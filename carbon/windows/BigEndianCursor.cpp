/*
 * Takes numbers, rectangles and length-prefixed strings from a byte buffer, moving one shared
 * offset. Numbers go through ReadNumber, which checks the bytes left before it moves, and no step
 * takes the offset past the size, so Remaining() cannot wrap.
 */
#include "carbon/windows/BigEndianCursor.h"

#include <algorithm>
#include <cstring>

bool BigEndianCursor::ReadNumber(size_t count, uint32_t& value) {
  if (Remaining() < count) return false;
  uint32_t number = 0;
  // The bytes 0x01 0x02 give 0x0102, which is 258.
  for (size_t i = 0; i < count; ++i)
    number = (number << 8) | data_[offset_ + i];
  offset_ += count;
  value = number;
  return true;
}

bool BigEndianCursor::ReadU8(uint8_t& value) {
  uint32_t number = 0;
  if (!ReadNumber(1, number)) return false;
  value = static_cast<uint8_t>(number);
  return true;
}

bool BigEndianCursor::ReadU16(uint16_t& value) {
  uint32_t number = 0;
  if (!ReadNumber(2, number)) return false;
  value = static_cast<uint16_t>(number);
  return true;
}

bool BigEndianCursor::ReadI16(int16_t& value) {
  uint16_t number = 0;
  if (!ReadU16(number)) return false;
  value = static_cast<int16_t>(number);
  return true;
}

bool BigEndianCursor::ReadU32(uint32_t& value) {
  return ReadNumber(4, value);
}

bool BigEndianCursor::ReadRect(Rect& rect) {
  // Checked for all four numbers at once, so none of the reads below can fail halfway.
  if (Remaining() < 8) return false;
  Rect read{};
  ReadI16(read.top);
  ReadI16(read.left);
  ReadI16(read.bottom);
  ReadI16(read.right);
  rect = read;
  return true;
}

bool BigEndianCursor::ReadPascalString(unsigned char (&out)[256]) {
  uint8_t length = 0;
  if (!ReadU8(length)) {
    out[0] = 0;
    return false;
  }
  // A length of 10 with 4 bytes left keeps 4; at most 255 bytes fit after the length byte.
  const size_t kept = std::min<size_t>(length, Remaining());
  if (kept > 0) std::memcpy(out + 1, data_ + offset_, kept);
  out[0] = static_cast<unsigned char>(kept);
  offset_ += kept;
  return true;
}

bool BigEndianCursor::Skip(size_t count) {
  if (Remaining() < count) return false;
  offset_ += count;
  return true;
}

void BigEndianCursor::AlignEven() {
  if (offset_ % 2 != 0 && offset_ < size_) ++offset_;
}
