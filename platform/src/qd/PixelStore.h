// The pixels a port draws into: rows top to bottom at a depth of 1, 8, 16 or 32 bits. 32-bit
// pixels are the bytes A, R, G, B (the PNG reader's order); 8-bit pixels index a 6x6x6 cube plus
// 40 greys; 16-bit pixels are x1-5-5-5. New pixels are 0xCD bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace qd {

class PixelStore {
 public:
  PixelStore(int width, int height, int depth);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Depth() const { return depth_; }
  long RowBytes() const { return rowBytes_; }
  uint8_t* Bytes() { return bytes_.data(); }
  const uint8_t* Bytes() const { return bytes_.data(); }

  // Pixels as 0xAARRGGBB, converted from and to the store's depth; outside the store reads 0
  // and writes nothing.
  uint32_t Get(int x, int y) const;
  void Set(int x, int y, uint32_t argb);
  // One row span [left, right) in one colour: the fast path of fills.
  void FillSpan(int y, int left, int right, uint32_t argb);

  // A new size; the pixels that stay inside keep their values, new ones are 0xCD.
  void Resize(int width, int height);

 private:
  int width_;
  int height_;
  int depth_;
  long rowBytes_;
  std::vector<uint8_t> bytes_;
};

}  // namespace qd
