/*
 * Stores a pixel image of 1, 8, 16 or 32 bits a pixel in tiles of 64 by 64, which take memory for
 * pixels only once something other than a whole-tile fill touches them; until then a tile is just
 * four repeating bytes, its unit. Colours come in as 0xAARRGGBB, are encoded to a unit and written
 * through FillUnit or FillRows, and are decoded again by Get and ReadBox. Bytes moves the image
 * into one contiguous block that the tiles then point into, and Resize turns it back into separate
 * tiles. Held memory is counted per store and in a shared total, which also covers the released
 * tiles kept for reuse.
 */
#include "qd/PixelStore.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

namespace qd {

namespace {

// The 8-bit palette: 216 cube colours (index r*36 + g*6 + b over six levels), then 40 greys
// strictly between black and white.
constexpr int kCubeColors = 216;
// Together with the 216 cube colours this makes 256, so an 8-bit index always names a colour.
constexpr int kGreys = 40;

// Six levels 51 apart, so level 5 lands exactly on 255.
constexpr uint8_t CubeLevel(int level) {
  return static_cast<uint8_t>(level * 0x33);
}

// Divides the range from black to white into 41 steps, rounded to nearest. Index 0 gives 275 / 41
// = 6 and index 39 gives 10220 / 41 = 249, so the ramp never repeats the cube's black or white.
constexpr uint8_t GreyLevel(int index) {
  return static_cast<uint8_t>(((index + 1) * 255 + 20) / 41);
}

uint32_t Opaque(int r, int g, int b) {
  return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

}  // namespace

uint32_t PaletteColor(uint8_t index) {
  // Index 215 splits into levels 5, 5, 5, which is white; index 216 is the first grey of the ramp.
  if (index < kCubeColors) {
    return Opaque(CubeLevel(index / 36), CubeLevel(index / 6 % 6), CubeLevel(index % 6));
  }
  const uint8_t grey = GreyLevel(index - kCubeColors);
  return Opaque(grey, grey, grey);
}

namespace {

// Adding 25, half of the 51 between levels, rounds to the nearest: 25 gives level 0, 26 gives
// level 1.
int NearestCubeLevel(int channel) {
  return (channel + 25) / 51;
}

// Greys pick the nearest of the cube's and the ramp's greys; other colours the nearest cube colour.
uint8_t PaletteIndex(uint32_t argb) {
  const int r = argb >> 16 & 0xFF;
  const int g = argb >> 8 & 0xFF;
  const int b = argb & 0xFF;
  const int cube = NearestCubeLevel(r) * 36 + NearestCubeLevel(g) * 6 + NearestCubeLevel(b);
  if (r != g || g != b) return static_cast<uint8_t>(cube);
  // The cube's own grey is the starting candidate and a ramp grey must be strictly closer to
  // replace it, so ties keep the cube index. For 128 the cube offers 153, 25 away; ramp entry 20
  // is 131, only 3 away, so the answer is 236.
  int best = cube;
  int bestDistance = std::abs(CubeLevel(NearestCubeLevel(r)) - r);
  for (int i = 0; i < kGreys; ++i) {
    const int distance = std::abs(GreyLevel(i) - r);
    if (distance < bestDistance) {
      best = kCubeColors + i;
      bestDistance = distance;
    }
  }
  return static_cast<uint8_t>(best);
}

// Repeats the top bits in the low ones so the full range is reached: 31 becomes 248 | 7 = 255,
// where a plain shift would stop at 248.
int Expand5(int v) {
  return v << 3 | v >> 2;
}

// Keeps the upper five bits of each channel and drops alpha; Unpack555 answers opaque colours.
uint16_t Pack555(uint32_t argb) {
  return static_cast<uint16_t>((argb >> 19 & 0x1F) << 10 | (argb >> 11 & 0x1F) << 5 |
                               (argb >> 3 & 0x1F));
}

uint32_t Unpack555(uint16_t v) {
  return Opaque(Expand5(v >> 10 & 0x1F), Expand5(v >> 5 & 0x1F), Expand5(v & 0x1F));
}

// 1-bit pixels are set (black) for dark colours.
bool IsDark(uint32_t argb) {
  const int r = argb >> 16 & 0xFF;
  const int g = argb >> 8 & 0xFF;
  const int b = argb & 0xFF;
  // The weights add up to 100, hence the scaled threshold: grey 127 is dark, grey 128 is not.
  return r * 30 + g * 59 + b * 11 < 128 * 100;
}

// Rows are padded to whole 32-bit words: 33 pixels of 8 bits are 264 bits, which round up to 9
// words or 36 bytes.
long RowBytesOf(int width, int depth) {
  return (long{width} * depth + 31) / 32 * 4;
}

// With 64 pixels across, a tile's row is 8, 64, 128 or 256 bytes at the four depths. These are all
// multiples of four, so a unit starts at phase 0 in each tile and row; a side that broke this
// would shift the repeated pattern.
constexpr int kTileShift = 6;
constexpr int kTileSide = 1 << kTileShift;
constexpr int kTileMask = kTileSide - 1;
constexpr uint32_t kRGBBits = 0x00FFFFFFu;

int TilesFor(int size) {
  return (size + kTileMask) >> kTileShift;
}

// The first column or row of the next tile.
int NextTileEdge(int at) {
  // An edge itself moves on to the next one: 63 gives 64, and 64 gives 128. Loops that step by
  // this therefore always advance.
  return (at | kTileMask) + 1;
}

long TileStride(int depth) {
  return long{kTileSide} * depth / 8;
}

std::size_t TileBytes(int depth) {
  return static_cast<std::size_t>(TileStride(depth)) * kTileSide;
}

// Fills count bytes at p with four bytes repeated, starting at the byte phase of them, doubling
// what is written so long runs go at memcpy speed.
void Repeat(uint8_t* p, std::size_t count, const std::array<uint8_t, 4>& unit, std::size_t phase) {
  std::size_t filled = std::min(count, unit.size());
  for (std::size_t i = 0; i < filled; ++i)
    p[i] = unit[(phase + i) % unit.size()];
  while (filled < count) {
    // The copied chunk is a multiple of the unit until the last one, which keeps the phase. For 10
    // bytes the steps are 4 written singly, then 4 copied, then the remaining 2.
    const std::size_t chunk = std::min(filled - filled % unit.size(), count - filled);
    std::memcpy(p + filled, p, chunk);
    filled += chunk;
  }
}

// The pixel whose bytes start at p; x picks the bit of a 1-bit pixel.
uint32_t Decode(const uint8_t* p, int x, int depth) {
  switch (depth) {
    case 32:
      return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    case 16:
      return Unpack555(static_cast<uint16_t>(p[0] << 8 | p[1]));
    case 8:
      return PaletteColor(p[0]);
    default:
      // The leftmost pixel sits in the top bit of its byte.
      return p[0] >> (7 - x % 8) & 1 ? Opaque(0, 0, 0) : Opaque(0xFF, 0xFF, 0xFF);
  }
}

// Where the processor has them, 32-byte vectors read out eight pixels at once.
#if defined(__x86_64__)
#define ZEK_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define ZEK_WIDE_VECTORS
#endif

// Runs of count 32-bit pixels in rows of the given strides, their bytes A, R, G, B turned into
// 0xAARRGGBB words: where words are little-endian, each word's bytes reversed, 32 bytes at a time.
ZEK_WIDE_VECTORS void SwapWords(const uint8_t* from, long fromStride, int count, int rows,
                                uint32_t* to, std::ptrdiff_t toStride) {
  // The strides have different units: fromStride counts bytes, toStride counts 32-bit words.
  for (; rows > 0; --rows, from += fromStride, to += toStride) {
    int i = 0;
    if constexpr (std::endian::native == std::endian::little) {
      using Bytes = uint8_t __attribute__((vector_size(32)));
      constexpr int kWords = sizeof(Bytes) / 4;
      for (; i + kWords <= count; i += kWords) {
        Bytes bytes;
        // Loading and storing through memcpy puts no alignment demand on either pointer.
        std::memcpy(&bytes, from + 4 * i, sizeof bytes);
        bytes = __builtin_shufflevector(bytes, bytes, 3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14,
                                        13, 12, 19, 18, 17, 16, 23, 22, 21, 20, 27, 26, 25, 24, 31,
                                        30, 29, 28);
        std::memcpy(to + i, &bytes, sizeof bytes);
      }
    }
    // Finishes the up to seven pixels left over by the vectors, and does the whole run where words
    // are not little-endian.
    for (; i < count; ++i) {
      const uint8_t* p = from + 4 * i;
      to[i] = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }
  }
}

// Columns [from, to) of a tile's row below 32 bits a pixel, as Decode reads each one.
void DecodeRun(const uint8_t* row, int from, int to, int depth, uint32_t* out) {
  switch (depth) {
    case 16:
      for (const uint8_t* p = row + long{from} * 2; from < to; ++from, p += 2)
        *out++ = Unpack555(static_cast<uint16_t>(p[0] << 8 | p[1]));
      return;
    case 8: {
      // Built once, on the first 8-bit run, so later pixels cost a lookup instead of the divisions
      // in PaletteColor.
      static const std::array<uint32_t, 256> colors = [] {
        std::array<uint32_t, 256> table{};
        for (std::size_t i = 0; i < table.size(); ++i)
          table[i] = PaletteColor(static_cast<uint8_t>(i));
        return table;
      }();
      for (; from < to; ++from)
        *out++ = colors[row[from]];
      return;
    }
    default:
      for (; from < to; ++from)
        *out++ = Decode(row + from / 8, from, depth);
      return;
  }
}

// Columns [from, to) of untouched tiles of one unit: it holds 32 / depth pixels from each tile's
// first column on, so each pixel past the first of them repeats the one that many before.
ZEK_WIDE_VECTORS void RepeatUnit(const std::array<uint8_t, 4>& unit, int from, int to, int depth,
                                 uint32_t* out) {
  // The unit spans 1, 2, 4 or 32 pixels at depths 32, 16, 8 and 1.
  const int period = 32 / depth;
  // Only the first period is decoded; the rest is copied from it. The run must not be empty,
  // because the one-pixel case below reads back the word just written.
  const int first = std::min(to, from + period);
  for (int x = from; x < first; ++x)
    *out++ = Decode(unit.data() + long{x} * depth / 8 % 4, x, depth);
  if (period == 1) {
    std::fill_n(out, to - first, out[-1]);
    return;
  }
  for (int x = first; x < to; ++x, ++out)
    *out = out[-period];
}

// The four bytes that a run of pixels in one colour repeats.
std::array<uint8_t, 4> Encode(uint32_t argb, int depth) {
  switch (depth) {
    case 32:
      return {static_cast<uint8_t>(argb >> 24), static_cast<uint8_t>(argb >> 16),
              static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb)};
    case 16: {
      // Stored high byte first, as Decode reads it; two pixels fill the unit.
      const uint16_t packed = Pack555(argb);
      const auto high = static_cast<uint8_t>(packed >> 8);
      const auto low = static_cast<uint8_t>(packed);
      return {high, low, high, low};
    }
    case 8: {
      const uint8_t index = PaletteIndex(argb);
      return {index, index, index, index};
    }
    default: {
      const uint8_t bits = IsDark(argb) ? 0xFF : 0;
      return {bits, bits, bits, bits};
    }
  }
}

// Shared by all stores: their tile tables, tile bytes and flat blocks, plus the spare tiles.
PixelStore::HeldBytes allBytes{0, 0};

// Takes a signed change, so releases pass a negative one; the peak only ever rises here.
void Count(long long change) {
  allBytes.now = static_cast<uint64_t>(static_cast<long long>(allBytes.now) + change);
  allBytes.peak = std::max(allBytes.peak, allBytes.now);
}

// Bytes of released tiles, kept up to a limit for the next tiles of their size: a window that
// shrinks and grows again reuses them instead of asking the system for fresh pages.
class SpareTiles {
 public:
  // The bytes are either uninitialised or still hold another tile's pixels, so the caller must
  // fill them before they are read, as Writable does.
  std::unique_ptr<uint8_t[]> Take(std::size_t size) {
    std::vector<std::unique_ptr<uint8_t[]>>& kept = kept_[size];
    if (kept.empty()) return std::make_unique_for_overwrite<uint8_t[]>(size);
    std::unique_ptr<uint8_t[]> bytes = std::move(kept.back());
    kept.pop_back();
    // Taken off the shared total here because Writable adds the same size through Account; reusing
    // a spare leaves the total unchanged.
    Keep(-static_cast<long long>(size));
    return bytes;
  }

  void Give(std::size_t size, std::unique_ptr<uint8_t[]> bytes) {
    // Past the limit the bytes are simply freed as the parameter goes out of scope.
    if (keptBytes_ + size > kLimit) return;
    kept_[size].push_back(std::move(bytes));
    Keep(static_cast<long long>(size));
  }

 private:
  // Four mebibytes, enough for 256 tiles of 32-bit pixels at 16384 bytes each.
  static constexpr std::size_t kLimit = std::size_t{4} << 20;

  void Keep(long long change) {
    keptBytes_ = static_cast<std::size_t>(static_cast<long long>(keptBytes_) + change);
    Count(change);
  }

  std::map<std::size_t, std::vector<std::unique_ptr<uint8_t[]>>> kept_;
  std::size_t keptBytes_ = 0;
};

// Never destroyed: stores that live in static objects release their tiles at exit.
SpareTiles& Spares() {
  static SpareTiles& spares = *new SpareTiles;
  return spares;
}

}  // namespace

PixelStore::PixelStore(int width, int height, int depth)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      depth_(depth),
      rowBytes_(RowBytesOf(width_, depth)),
      tilesAcross_(TilesFor(width_)),
      stride_(TileStride(depth)),
      tiles_(static_cast<std::size_t>(tilesAcross_) * TilesFor(height_)) {
  // Only the tile table is counted now; pixel bytes are added by Writable or Flatten when they
  // come into being.
  Account(static_cast<long long>(tiles_.size() * sizeof(Tile)));
}

// The copy is always tiled, even from a flat store: its stride comes from the depth, not from the
// other store. Unflatten depends on this.
PixelStore::PixelStore(const PixelStore& other)
    : width_(other.width_),
      height_(other.height_),
      depth_(other.depth_),
      rowBytes_(other.rowBytes_),
      tilesAcross_(other.tilesAcross_),
      stride_(TileStride(depth_)),
      tiles_(other.tiles_.size()) {
  Account(static_cast<long long>(tiles_.size() * sizeof(Tile)));
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    const Tile& from = other.tiles_[i];
    tiles_[i].unit = from.unit;
    // An untouched tile is copied by its unit alone and costs no pixel memory in the copy either.
    if (from.bytes == nullptr) continue;
    const int tileX = static_cast<int>(i % tilesAcross_);
    const int tileY = static_cast<int>(i / tilesAcross_);
    other.CopyOut(from, stride_, tileX, tileY, Writable(tiles_[i]));
  }
}

PixelStore::~PixelStore() {
  // held_ covers the table, the tiles and the block together, so one subtraction settles the
  // shared total before the members free their memory.
  Account(-static_cast<long long>(held_));
}

PixelStore::HeldBytes PixelStore::AllBytes() {
  return allBytes;
}

void PixelStore::ResetPeakBytes() {
  allBytes.peak = allBytes.now;
}

// The first call flattens the store; later drawing goes to the same block, so the pointer stays
// current until Resize or destruction. A store with no pixels answers null.
uint8_t* PixelStore::Bytes() {
  if (!flat_) Flatten();
  return block_.get();
}

uint32_t PixelStore::Get(int x, int y) const {
  // Outside the store the answer is 0, alpha included, whereas colours decoded below 32 bits are
  // opaque.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const Tile& tile = TileAt(x, y);
  const long offset = ByteOffset(x);
  if (tile.bytes == nullptr) return Decode(tile.unit.data() + offset % 4, x, depth_);
  return Decode(tile.bytes + (y & kTileMask) * stride_ + offset, x, depth_);
}

void PixelStore::Set(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Tile& tile = TileAt(x, y);
  const Unit unit = Encode(argb, depth_);
  // Drawing the colour an untouched tile already shows must not cost it its own bytes.
  if (tile.bytes == nullptr && tile.unit == unit) return;
  FillRows(Writable(tile), x, x + 1, y, y + 1, unit);
}

// A band of rows in one row of tiles at a time, tile after tile down the band, so each tile's
// bytes are read in order.
void PixelStore::ReadBox(int left, int top, int right, int bottom, uint32_t* out) const {
  // out needs room for this width times the number of rows asked for; pixels outside the store are
  // written as 0, so no word is left unset.
  const int width = std::max(right - left, 0);
  const int inLeft = std::clamp(left, 0, width_);
  const int inRight = std::clamp(right, inLeft, width_);
  const auto rowAt = [&](int y) { return out + static_cast<std::ptrdiff_t>(y - top) * width; };
  for (int y = top; y < bottom;) {
    if (y < 0 || y >= height_ || inLeft >= inRight) {
      std::fill_n(rowAt(y), width, 0u);
      ++y;
      continue;
    }
    // A band ends at the box, the store or the tile row, whichever comes first: reading rows 10 to
    // 200 of a store 150 high goes in bands ending at 64, 128 and 150.
    const int bandBottom = std::min({bottom, height_, NextTileEdge(y)});
    const Tile* tiles = tiles_.data() + static_cast<std::size_t>(y >> kTileShift) * tilesAcross_;
    for (int x = inLeft; x < inRight;) {
      const Tile& tile = tiles[x >> kTileShift];
      int end = std::min(inRight, NextTileEdge(x));
      if (tile.bytes != nullptr) {
        const int from = x & kTileMask;
        const uint8_t* first = tile.bytes + (y & kTileMask) * stride_;
        if (depth_ == 32) {
          SwapWords(first + long{from} * 4, stride_, end - x, bandBottom - y, rowAt(y) + (x - left),
                    width);
        } else {
          for (int row = y; row < bandBottom; ++row) {
            DecodeRun(first + (row - y) * stride_, from, from + (end - x), depth_,
                      rowAt(row) + (x - left));
          }
        }
      } else {
        // Untouched neighbours of the same unit go on with its pixels.
        while (end < inRight && tiles[end >> kTileShift].bytes == nullptr &&
               tiles[end >> kTileShift].unit == tile.unit) {
          end = std::min(inRight, NextTileEdge(end));
        }
        for (int row = y; row < bandBottom; ++row)
          RepeatUnit(tile.unit, x, end, depth_, rowAt(row) + (x - left));
      }
      x = end;
    }
    // Clears the columns left and right of the store: a box starting at -3 gets three zeros at the
    // head of each row.
    for (int row = y; row < bandBottom; ++row) {
      std::fill_n(rowAt(row), inLeft - left, 0u);
      std::fill_n(rowAt(row) + (inRight - left), right - inRight, 0u);
    }
    y = bandBottom;
  }
}

void PixelStore::FillSpan(int y, int left, int right, uint32_t argb) {
  FillBox(left, y, right, y + 1, argb);
}

void PixelStore::FillBox(int left, int top, int right, int bottom, uint32_t argb) {
  FillUnit(left, top, right, bottom, Encode(argb, depth_));
}

void PixelStore::FlipSpan(int y, int left, int right) {
  left = std::max(left, 0);
  right = std::min(right, width_);
  if (y < 0 || y >= height_) return;
  // Below 32 bits the flipped colour goes through Encode again, so at 8 bits it lands on the
  // nearest palette entry. At 32 bits the bytes are inverted in place and alpha is set to opaque.
  if (depth_ != 32) {
    for (int x = left; x < right; ++x)
      Set(x, y, (Get(x, y) ^ kRGBBits) | Opaque(0, 0, 0));
    return;
  }
  for (int x = left; x < right;) {
    const int end = std::min(right, NextTileEdge(x));
    uint8_t* p = Writable(TileAt(x, y)) + (y & kTileMask) * stride_ + ByteOffset(x);
    for (; x < end; ++x, p += 4) {
      p[0] = 0xFF;
      p[1] = static_cast<uint8_t>(~p[1]);
      p[2] = static_cast<uint8_t>(~p[2]);
      p[3] = static_cast<uint8_t>(~p[3]);
    }
  }
}

// Piece by piece, each inside one tile of either store: an untouched source piece is a fill.
void PixelStore::CopyBox(const PixelStore& source, int left, int top, int right, int bottom,
                         int sourceLeft, int sourceTop) {
  // Nothing is clipped here: the box must lie inside both stores, which must share a depth. Rows
  // are copied as whole bytes, so 1-bit pieces must start and end on multiples of eight pixels.
  const int dx = sourceLeft - left;
  const int dy = sourceTop - top;
  for (int y = top; y < bottom;) {
    const int pieceBottom = std::min({bottom, NextTileEdge(y), NextTileEdge(y + dy) - dy});
    for (int x = left; x < right;) {
      // Source edges are translated into target columns. With dx at 10, columns 0 to 64 split at
      // 54, where the source crosses into its next tile.
      const int pieceRight = std::min({right, NextTileEdge(x), NextTileEdge(x + dx) - dx});
      const Tile& from = source.TileAt(x + dx, y + dy);
      if (from.bytes == nullptr) {
        FillUnit(x, y, pieceRight, pieceBottom, from.unit);
      } else {
        uint8_t* to = Writable(TileAt(x, y)) + (y & kTileMask) * stride_ + ByteOffset(x);
        const uint8_t* in =
            from.bytes + ((y + dy) & kTileMask) * source.stride_ + source.ByteOffset(x + dx);
        const auto count = static_cast<std::size_t>(pieceRight - x) * depth_ / 8;
        for (int row = y; row < pieceBottom; ++row, to += stride_, in += source.stride_)
          std::memcpy(to, in, count);
      }
      x = pieceRight;
    }
    y = pieceBottom;
  }
}

void PixelStore::Resize(int width, int height) {
  // The flat block is laid out for the old row length, and its tiles own no bytes that could be
  // moved, so they become separate tiles first.
  if (flat_) Unflatten();
  const int oldWidth = width_;
  const int oldHeight = height_;
  const int oldAcross = tilesAcross_;
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  rowBytes_ = RowBytesOf(width_, depth_);
  tilesAcross_ = TilesFor(width_);
  std::vector<Tile> tiles(static_cast<std::size_t>(tilesAcross_) * TilesFor(height_));
  Account(static_cast<long long>(tiles.size() * sizeof(Tile)) -
          static_cast<long long>(tiles_.size() * sizeof(Tile)));
  // Tiles keep their place by column and row, not by index, since the number across may change.
  const int keptDown = std::min(TilesFor(oldHeight), TilesFor(height_));
  for (int tileY = 0; tileY < keptDown; ++tileY) {
    for (int tileX = 0; tileX < std::min(oldAcross, tilesAcross_); ++tileX) {
      tiles[static_cast<std::size_t>(tileY) * tilesAcross_ + tileX] =
          std::move(tiles_[static_cast<std::size_t>(tileY) * oldAcross + tileX]);
    }
  }
  // Moved tiles own nothing any more, so only those outside the new size hand their bytes to the
  // spares.
  for (Tile& dropped : tiles_)
    Release(dropped);
  tiles_ = std::move(tiles);
  // Kept tiles may hold old pixels past the old edges.
  FillUnit(oldWidth, 0, width_, height_, kNewUnit);
  // Stops at the old width because the fill before it covered the new columns at full height.
  // Growing 100 by 100 to 120 by 150 fills columns 100 to 119 first, then rows 100 to 149 of the
  // first 100 columns. When shrinking, both boxes are empty.
  FillUnit(0, oldHeight, std::min(oldWidth, width_), height_, kNewUnit);
}

std::size_t PixelStore::TileIndex(int x, int y) const {
  return static_cast<std::size_t>(y >> kTileShift) * tilesAcross_ + (x >> kTileShift);
}

// The last row of tiles may be cut short: at height 100, tile row 0 has 64 rows and tile row 1 has
// 36.
int PixelStore::TileRows(int tileY) const {
  return std::min(kTileSide, height_ - (tileY << kTileShift));
}

// Bytes of a row that belong to this tile, with the row's padding counted in the last one.
long PixelStore::TileRowBytes(int tileX) const {
  return std::min(TileStride(depth_), rowBytes_ - ByteOffsetOfTile(tileX));
}

// Relative to the tile, also in a flat store, because tile.bytes points at the tile's own corner
// there.
long PixelStore::ByteOffset(int x) const {
  return long{x & kTileMask} * depth_ / 8;
}

long PixelStore::ByteOffsetOfTile(int tileX) const {
  return (long{tileX} << kTileShift) * depth_ / 8;
}

uint8_t* PixelStore::Writable(Tile& tile) {
  if (tile.bytes == nullptr) {
    const std::size_t size = TileBytes(depth_);
    tile.owned = Spares().Take(size);
    tile.bytes = tile.owned.get();
    // Gives the whole tile the look its unit promised, parts beyond the store's edge included,
    // before the caller changes some of it.
    Repeat(tile.bytes, size, tile.unit, 0);
    Account(static_cast<long long>(size));
  }
  return tile.bytes;
}

void PixelStore::Release(Tile& tile) {
  // A tile of a flat store owns nothing, so it only loses its pointer; the block stays.
  if (tile.owned != nullptr) {
    Spares().Give(TileBytes(depth_), std::move(tile.owned));
    Account(-static_cast<long long>(TileBytes(depth_)));
  }
  tile.bytes = nullptr;
}

void PixelStore::Account(long long change) {
  held_ = static_cast<std::size_t>(static_cast<long long>(held_) + change);
  Count(change);
}

void PixelStore::FillUnit(int left, int top, int right, int bottom, const Unit& unit) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  if (left >= right || top >= bottom) return;
  for (int tileY = top >> kTileShift; tileY <= (bottom - 1) >> kTileShift; ++tileY) {
    const int tileTop = tileY << kTileShift;
    const int from = std::max(top, tileTop);
    const int to = std::min(bottom, tileTop + kTileSide);
    for (int tileX = left >> kTileShift; tileX <= (right - 1) >> kTileShift; ++tileX) {
      const int tileLeft = tileX << kTileShift;
      const int runLeft = std::max(left, tileLeft);
      const int runRight = std::min(right, tileLeft + kTileSide);
      Tile& tile = tiles_[static_cast<std::size_t>(tileY) * tilesAcross_ + tileX];
      // An edge tile counts as whole once its visible part is covered: at width 100, columns 64 to
      // 99 are enough for the second tile.
      const bool whole = runLeft == tileLeft &&
                         runRight == std::min(width_, tileLeft + kTileSide) && from == tileTop &&
                         to == tileTop + TileRows(tileY);
      // A flat store's tiles must stay in the block that Bytes handed out, so there even whole
      // tiles are written pixel by pixel instead of being reduced to a unit.
      if (whole && !flat_) {
        Release(tile);
        tile.unit = unit;
        continue;
      }
      if (tile.bytes == nullptr && tile.unit == unit) continue;
      FillRows(Writable(tile), runLeft, runRight, from, to, unit);
    }
  }
}

// Whole bytes fill the first row and copy it; 1-bit rows are set bit by bit.
void PixelStore::FillRows(uint8_t* tile, int left, int right, int top, int bottom,
                          const Unit& unit) const {
  if (depth_ >= 8) {
    const long offset = ByteOffset(left);
    const auto count = static_cast<std::size_t>(right - left) * depth_ / 8;
    uint8_t* first = tile + (top & kTileMask) * stride_ + offset;
    // Starts the unit at the byte the run's left edge falls on, so a partial fill lines up with
    // the rest of the tile.
    Repeat(first, count, unit, static_cast<std::size_t>(offset % 4));
    for (int y = top + 1; y < bottom; ++y)
      std::memcpy(tile + (y & kTileMask) * stride_ + offset, first, count);
    return;
  }
  for (int y = top; y < bottom; ++y) {
    uint8_t* row = tile + (y & kTileMask) * stride_;
    for (int x = left; x < right; ++x) {
      const long i = ByteOffset(x);
      const auto bit = static_cast<uint8_t>(0x80 >> (x % 8));
      // Sets or clears just this pixel's bit and keeps its seven neighbours.
      row[i] = static_cast<uint8_t>((unit[i % 4] & bit) != 0 ? row[i] | bit : row[i] & ~bit);
    }
  }
}

// stride is the target's row length; the source's is stride_, so one routine serves both tile
// copies and the flat block.
void PixelStore::CopyOut(const Tile& tile, long stride, int tileX, int tileY, uint8_t* to) const {
  const auto bytes = static_cast<std::size_t>(TileRowBytes(tileX));
  for (int row = 0; row < TileRows(tileY); ++row) {
    uint8_t* line = to + row * stride;
    if (tile.bytes == nullptr) {
      Repeat(line, bytes, tile.unit, 0);
    } else {
      std::memcpy(line, tile.bytes + row * stride_, bytes);
    }
  }
}

void PixelStore::Flatten() {
  // Set even when there are no pixels, so an empty store does not try again on each call to Bytes.
  flat_ = true;
  const std::size_t size = static_cast<std::size_t>(rowBytes_) * height_;
  if (size == 0) return;
  block_ = std::make_unique_for_overwrite<uint8_t[]>(size);
  Account(static_cast<long long>(size));
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    const int tileX = static_cast<int>(i % tilesAcross_);
    const int tileY = static_cast<int>(i / tilesAcross_);
    uint8_t* origin =
        block_.get() + long{tileY << kTileShift} * rowBytes_ + ByteOffsetOfTile(tileX);
    CopyOut(tiles_[i], rowBytes_, tileX, tileY, origin);
    // Release clears the tile's pointer, so it must come after the copy and before the pointer
    // into the block is set.
    Release(tiles_[i]);
    tiles_[i].bytes = origin;
  }
  // Changed only after the loop, because CopyOut still reads the old tiles by their own stride.
  stride_ = rowBytes_;
}

// The copy is in tiles; swapping it in leaves the block to be freed with it.
void PixelStore::Unflatten() {
  PixelStore tiled(*this);
  Swap(tiled);
}

// Sizes and depth are left alone, so both stores must agree on them, as a store and its copy do.
// held_ travels with the memory it counts, which lets each destructor subtract the right amount.
void PixelStore::Swap(PixelStore& other) {
  std::swap(stride_, other.stride_);
  tiles_.swap(other.tiles_);
  block_.swap(other.block_);
  std::swap(flat_, other.flat_);
  std::swap(held_, other.held_);
}

}  // namespace qd
