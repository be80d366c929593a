// The pixels a port draws into: rows top to bottom at a depth of 1, 8, 16 or 32 bits. 32-bit
// pixels are the bytes A, R, G, B (the PNG reader's order); 8-bit pixels index a 6x6x6 cube plus
// 40 greys; 16-bit pixels are x1-5-5-5. New pixels are 0xCD bytes.
//
// The pixels live in square tiles that get bytes only when part of them is written; until then a
// tile reads as four bytes repeated, and a fill that covers a whole tile just sets them. So a huge
// window costs what is drawn into it, not its size. Asking for Bytes gathers the pixels into one
// block of rows, which the store then keeps until it is resized.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace qd {

// The 8-bit palette's colour as opaque ARGB: index r*36 + g*6 + b of six levels 0x33 apart, then
// 40 greys from dark to light.
uint32_t PaletteColor(uint8_t index);

class PixelStore {
 public:
  PixelStore(int width, int height, int depth);
  PixelStore(const PixelStore& other);
  PixelStore& operator=(const PixelStore&) = delete;
  ~PixelStore();

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Depth() const { return depth_; }
  // The bytes of a row in the block Bytes gives.
  long RowBytes() const { return rowBytes_; }
  // The pixels as one block of rows, valid until the store is resized; null for an empty store.
  uint8_t* Bytes();

  // Pixels as 0xAARRGGBB, converted from and to the store's depth; outside the store reads 0
  // and writes nothing.
  uint32_t Get(int x, int y) const;
  void Set(int x, int y, uint32_t argb);
  // The box [left, right) x [top, bottom) as Get reads it, row after row into out, which holds
  // (right - left) * (bottom - top) pixels: a run of a tile at a time.
  void ReadBox(int left, int top, int right, int bottom, uint32_t* out) const;
  // One row run [left, right), or the runs of rows [top, bottom), in one colour, clipped to the
  // store: the fast path of fills.
  void FillSpan(int y, int left, int right, uint32_t argb);
  void FillBox(int left, int top, int right, int bottom, uint32_t argb);
  // Inverts the colour of the row run [left, right), clipped, leaving it opaque.
  void FlipSpan(int y, int left, int right);
  // Copies into the box [left, right) x [top, bottom) the box of its size at (sourceLeft,
  // sourceTop) of a store of the same depth, 8 or more; both boxes lie inside their stores.
  void CopyBox(const PixelStore& source, int left, int top, int right, int bottom, int sourceLeft,
               int sourceTop);

  // A new size; the pixels that stay inside keep their values, new ones are 0xCD.
  void Resize(int width, int height);

  // The bytes all stores hold for pixels now, with released tiles kept for reuse, and the most
  // they held since ResetPeakBytes.
  struct HeldBytes {
    uint64_t now;
    uint64_t peak;
  };
  static HeldBytes AllBytes();
  static void ResetPeakBytes();

 private:
  // Four bytes that an untouched tile repeats over its rows.
  using Unit = std::array<uint8_t, 4>;
  static constexpr Unit kNewUnit{0xCD, 0xCD, 0xCD, 0xCD};

  struct Tile {
    std::unique_ptr<uint8_t[]> owned;  // null in the block form
    uint8_t* bytes = nullptr;          // null while the tile is its unit repeated
    Unit unit = kNewUnit;
  };

  Tile& TileAt(int x, int y) { return tiles_[TileIndex(x, y)]; }
  const Tile& TileAt(int x, int y) const { return tiles_[TileIndex(x, y)]; }
  std::size_t TileIndex(int x, int y) const;
  // A tile's stored rows and the bytes of each, clipped to the store's rows and row bytes.
  int TileRows(int tileY) const;
  long TileRowBytes(int tileX) const;
  // Where pixel x starts in its tile's row, and where a tile's row starts in a row of the store.
  long ByteOffset(int x) const;
  long ByteOffsetOfTile(int tileX) const;
  uint8_t* Writable(Tile& tile);
  void Release(Tile& tile);
  void Account(long long change);
  void FillUnit(int left, int top, int right, int bottom, const Unit& unit);
  // Runs [left, right) of rows [top, bottom) of one tile's bytes.
  void FillRows(uint8_t* tile, int left, int right, int top, int bottom, const Unit& unit) const;
  // Copies the tile's stored part into rows of the given stride.
  void CopyOut(const Tile& tile, long stride, int tileX, int tileY, uint8_t* to) const;
  void Flatten();
  void Unflatten();
  // Exchanges the pixels with a store of the same size and depth.
  void Swap(PixelStore& other);

  int width_;
  int height_;
  int depth_;
  long rowBytes_;
  int tilesAcross_;
  long stride_;  // between a tile's rows: its own width, or the block's row in the block form
  std::vector<Tile> tiles_;
  std::unique_ptr<uint8_t[]> block_;
  bool flat_ = false;
  std::size_t held_ = 0;
};

}  // namespace qd
