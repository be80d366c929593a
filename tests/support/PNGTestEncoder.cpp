/*
 * Builds PNG files from packed scanlines and computes the pixels a reader should get from them.
 * Encode drives the work: FilteredData takes the rows whole or splits them into Adam7 passes,
 * AppendFiltered puts a filter byte before each row, Deflate compresses the result, and ChunkBytes
 * wraps the pieces with length and CRC. MakePicture and WidenTo16 supply repeatable input, while
 * ExpectedARGB derives the expected output straight from the picture, without going through the
 * encoder.
 */
#include "PNGTestEncoder.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace PNGTest {
namespace {

// The seven Adam7 passes, one per index: the first row and column each takes, and the distance to
// the next. Index 5 takes columns 1, 3, 5 of rows 0, 2, 4 and so on; index 6 takes the odd rows
// whole.
constexpr uint32_t kStartRow[7] = {0, 0, 4, 0, 2, 0, 1};
constexpr uint32_t kStartColumn[7] = {0, 4, 0, 2, 0, 1, 0};
constexpr uint32_t kRowStep[7] = {8, 8, 8, 4, 4, 2, 2};
constexpr uint32_t kColumnStep[7] = {8, 8, 4, 4, 2, 2, 1};

size_t BitsPerPixel(const Picture& picture) {
  return static_cast<size_t>(Channels(picture.colorType)) * picture.bitDepth;
}

// Below 8 bits the pixel is copied bit by bit, the leftmost pixel in the high bits. Just the set
// bits are ORed in, so the target must start zeroed. With 2 bits, source pixel 5 starts at bit 10,
// which is byte 1 under mask 0x20.
void CopyPixel(const uint8_t* from, size_t fromIndex, uint8_t* to, size_t toIndex, size_t bits) {
  if (bits % 8 == 0) {
    std::memcpy(to + toIndex * bits / 8, from + fromIndex * bits / 8, bits / 8);
    return;
  }
  for (size_t b = 0; b < bits; ++b) {
    const size_t src = fromIndex * bits + b;
    const size_t dst = toIndex * bits + b;
    const int bit = (from[src / 8] >> (7 - src % 8)) & 1;
    if (bit) to[dst / 8] |= static_cast<uint8_t>(0x80 >> (dst % 8));
  }
}

// Picks the neighbour closest to a + b - c, ties going to a, then b. For a 10, b 20, c 12 the
// estimate is 18, the distances are 8, 2 and 6, and the result is 20.
uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Writes the filter byte and the filtered row to `out`.
void FilterRow(uint8_t type, const uint8_t* row, const uint8_t* prev, size_t n, size_t bpp,
               uint8_t* out) {
  out[0] = type;
  for (size_t i = 0; i < n; ++i) {
    // Neighbours are taken from the unfiltered rows, bpp bytes back; left of the first pixel they
    // count as 0.
    const int a = i >= bpp ? row[i - bpp] : 0;
    const int b = prev[i];
    const int c = i >= bpp ? prev[i - bpp] : 0;
    int predictor = 0;
    switch (type) {
      case 1:
        predictor = a;
        break;
      case 2:
        predictor = b;
        break;
      case 3:
        predictor = (a + b) / 2;
        break;
      case 4:
        predictor = Paeth(a, b, c);
        break;
      default:
        break;
    }
    // The difference wraps modulo 256: 3 minus a predictor of 5 is stored as 254, and a reader
    // adding 5 gets 3 again.
    out[1 + i] = static_cast<uint8_t>(row[i] - predictor);
  }
}

// Sums the filtered bytes as signed magnitudes, so 254 costs 2. Index 0 holds the filter byte and
// is left out.
size_t FilterCost(const uint8_t* filtered, size_t n) {
  size_t sum = 0;
  for (size_t i = 1; i <= n; ++i)
    sum += static_cast<size_t>(std::abs(static_cast<int8_t>(filtered[i])));
  return sum;
}

// Appends the filtered rows of one (sub)image to `out`; `rowIndex` counts rows across passes.
void AppendFiltered(const std::vector<uint8_t>& rows, size_t rowBytes, size_t height, size_t bpp,
                    const Options& options, size_t& rowIndex, std::vector<uint8_t>& out) {
  // Stands in for the row above the first one. Each Adam7 pass makes its own call, so prediction
  // starts afresh there.
  const std::vector<uint8_t> zero(rowBytes, 0);
  std::vector<uint8_t> trial(rowBytes + 1);
  for (size_t y = 0; y < height; ++y, ++rowIndex) {
    const uint8_t* row = rows.data() + y * rowBytes;
    const uint8_t* prev = y == 0 ? zero.data() : row - rowBytes;
    const size_t at = out.size();
    // Growing may move the buffer, so dst is taken after it.
    out.resize(at + rowBytes + 1);
    uint8_t* dst = out.data() + at;
    if (!options.rowFilters.empty()) {
      const uint8_t type = options.rowFilters[rowIndex % options.rowFilters.size()];
      if (type <= 4) {
        FilterRow(type, row, prev, rowBytes, bpp, dst);
      } else {
        dst[0] = type;
        std::memcpy(dst + 1, row, rowBytes);
      }
    } else if (options.filter == Filter::Adaptive) {
      size_t best = SIZE_MAX;
      for (uint8_t type = 0; type <= 4; ++type) {
        FilterRow(type, row, prev, rowBytes, bpp, trial.data());
        const size_t cost = FilterCost(trial.data(), rowBytes);
        // The strict comparison keeps the lowest filter number on a tie.
        if (cost < best) {
          best = cost;
          std::memcpy(dst, trial.data(), rowBytes + 1);
        }
      }
    } else {
      FilterRow(static_cast<uint8_t>(options.filter), row, prev, rowBytes, bpp, dst);
    }
  }
}

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& raw, const Options& options) {
  z_stream stream{};
  if (deflateInit(&stream, options.level) != Z_OK) throw std::runtime_error("deflateInit");
  // zlib takes a preset dictionary before the first deflate call; on failure the stream is
  // released before throwing.
  if (!options.dictionary.empty() &&
      deflateSetDictionary(&stream, options.dictionary.data(),
                           static_cast<uInt>(options.dictionary.size())) != Z_OK) {
    deflateEnd(&stream);
    throw std::runtime_error("deflateSetDictionary");
  }
  // The single Z_FINISH call below has to complete the stream, so the buffer is sized for the
  // worst case. A result other than Z_STREAM_END throws.
  std::vector<uint8_t> out(deflateBound(&stream, raw.size()) + 64);
  stream.next_in = const_cast<Bytef*>(raw.data());
  stream.avail_in = static_cast<uInt>(raw.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("deflate");
  return out;
}

void Append(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace

int Channels(uint8_t colorType) {
  switch (colorType) {
    case 0:
      return 1;
    case 2:
      return 3;
    case 3:
      return 1;
    case 4:
      return 2;
    case 6:
      return 4;
    default:
      return 0;
  }
}

size_t RowBytes(uint32_t width, uint8_t colorType, uint8_t bitDepth) {
  // Rounds up to whole bytes: 10 pixels of one 1-bit sample take (10 + 7) / 8 = 2 bytes.
  return (static_cast<size_t>(width) * Channels(colorType) * bitDepth + 7) / 8;
}

Picture MakePicture(uint32_t width, uint32_t height, uint8_t colorType, uint8_t bitDepth,
                    uint32_t seed) {
  Picture picture{width, height, colorType, bitDepth, {}};
  const size_t rowBytes = RowBytes(width, colorType, bitDepth);
  // The zero fill matters below 8 bits, where samples are ORed into shared bytes.
  picture.rows.assign(rowBytes * height, 0);
  const int channels = Channels(colorType);
  const uint32_t mask = bitDepth >= 16 ? 0xFFFF : (1u << bitDepth) - 1;
  uint32_t noise = seed * 2654435761u + 1;
  for (uint32_t y = 0; y < height; ++y) {
    uint8_t* row = picture.rows.data() + y * rowBytes;
    for (uint32_t x = 0; x < width; ++x) {
      for (int c = 0; c < channels; ++c) {
        // Unsigned arithmetic wraps, so the same seed and dimensions give the same picture.
        noise = noise * 1103515245u + 12345u;
        // Each channel gets its own slope and offset: channel 1 at x 2, y 1 has 2 * 4 + 1 * 4 + 60
        // = 72, to which the noise adds 0 to 3.
        const uint32_t base = x * (3 + c) + y * (5 - c) + static_cast<uint32_t>(c) * 60;
        uint32_t value = (base + ((noise >> 16) & 3)) & 0xFF;
        if (bitDepth == 16) value = value << 8 | ((noise >> 8) & 0xFF);
        value &= mask;
        const size_t sample = static_cast<size_t>(x) * channels + c;
        if (bitDepth == 16) {
          row[sample * 2] = static_cast<uint8_t>(value >> 8);
          row[sample * 2 + 1] = static_cast<uint8_t>(value);
        } else if (bitDepth == 8) {
          row[sample] = static_cast<uint8_t>(value);
        } else {
          const size_t bit = sample * bitDepth;
          // Places the sample from the high end of the byte: at depth 2, sample 1 starts at bit 2
          // and is shifted left by 8 - 2 - 2 = 4.
          row[bit / 8] |= static_cast<uint8_t>(value << (8 - bitDepth - bit % 8));
        }
      }
    }
  }
  return picture;
}

Picture WidenTo16(const Picture& picture, uint32_t seed) {
  if (picture.bitDepth != 8) throw std::invalid_argument("WidenTo16 takes 8-bit pictures");
  Picture wide{picture.width, picture.height, picture.colorType, 16, {}};
  wide.rows.resize(picture.rows.size() * 2);
  uint32_t noise = seed;
  for (size_t i = 0; i < picture.rows.size(); ++i) {
    noise = noise * 1103515245u + 12345u;
    // The source byte becomes the high byte, so ExpectedARGB gives the same pixels for the wide
    // picture as for the 8-bit one, where it accepts the colour type.
    wide.rows[2 * i] = picture.rows[i];
    wide.rows[2 * i + 1] = static_cast<uint8_t>(noise >> 16);
  }
  return wide;
}

std::vector<uint8_t> Signature() {
  return {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
}

std::vector<uint8_t> U32(uint32_t value) {
  return {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
          static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

std::vector<uint8_t> ChunkBytes(std::string_view type, const std::vector<uint8_t>& data) {
  if (type.size() != 4) throw std::invalid_argument("chunk types have four characters");
  std::vector<uint8_t> out = U32(static_cast<uint32_t>(data.size()));
  out.insert(out.end(), type.begin(), type.end());
  Append(out, data);
  // The CRC covers type and data but not the length, hence the start at offset 4.
  uLong crc = crc32(0, out.data() + 4, static_cast<uInt>(4 + data.size()));
  Append(out, U32(static_cast<uint32_t>(crc)));
  return out;
}

std::vector<uint8_t> IHDRData(uint32_t width, uint32_t height, uint8_t bitDepth, uint8_t colorType,
                              uint8_t interlace) {
  std::vector<uint8_t> data = U32(width);
  Append(data, U32(height));
  // The two zeros are the compression and filter methods, for which PNG defines no other value.
  data.insert(data.end(), {bitDepth, colorType, 0, 0, interlace});
  return data;
}

std::vector<uint8_t> FilteredData(const Picture& picture, const Options& options) {
  const size_t bits = BitsPerPixel(picture);
  // Filters work on bytes, so pixels smaller than a byte use a distance of 1.
  const size_t bpp = bits >= 8 ? bits / 8 : 1;
  std::vector<uint8_t> out;
  // Shared by all passes, so the rowFilters cycle carries on from one pass into the next.
  size_t rowIndex = 0;
  if (!options.adam7) {
    AppendFiltered(picture.rows, RowBytes(picture.width, picture.colorType, picture.bitDepth),
                   picture.height, bpp, options, rowIndex, out);
    return out;
  }
  const size_t fullRowBytes = RowBytes(picture.width, picture.colorType, picture.bitDepth);
  for (int pass = 0; pass < 7; ++pass) {
    // A pass without pixels adds no bytes, not even filter bytes. Skipping it also keeps the
    // unsigned subtractions below from wrapping.
    if (kStartColumn[pass] >= picture.width || kStartRow[pass] >= picture.height) continue;
    // Counts the pixels the pass takes from a row: at width 10, index 3 starts at 2 with step 4,
    // giving (10 - 2 - 1) / 4 + 1 = 2, columns 2 and 6.
    const uint32_t columns = (picture.width - kStartColumn[pass] - 1) / kColumnStep[pass] + 1;
    const uint32_t rows = (picture.height - kStartRow[pass] - 1) / kRowStep[pass] + 1;
    const size_t passRowBytes = RowBytes(columns, picture.colorType, picture.bitDepth);
    std::vector<uint8_t> sub(passRowBytes * rows, 0);
    for (uint32_t r = 0; r < rows; ++r) {
      const uint8_t* from =
          picture.rows.data() +
          static_cast<size_t>(kStartRow[pass] + r * kRowStep[pass]) * fullRowBytes;
      for (uint32_t c = 0; c < columns; ++c)
        CopyPixel(from, kStartColumn[pass] + c * kColumnStep[pass], sub.data() + r * passRowBytes,
                  c, bits);
    }
    AppendFiltered(sub, passRowBytes, rows, bpp, options, rowIndex, out);
  }
  return out;
}

std::vector<uint8_t> ImageData(const Picture& picture, const Options& options) {
  return Deflate(FilteredData(picture, options), options);
}

std::vector<uint8_t> Encode(const Picture& picture, const Options& options) {
  std::vector<uint8_t> out = Signature();
  Append(out, ChunkBytes("IHDR", IHDRData(picture.width, picture.height, picture.bitDepth,
                                          picture.colorType, options.adam7 ? 1 : 0)));
  if (options.gamma) Append(out, ChunkBytes("gAMA", U32(*options.gamma)));
  for (const Chunk& chunk : options.beforeIDAT)
    Append(out, ChunkBytes(chunk.type, chunk.data));
  const std::vector<uint8_t> stream = ImageData(picture, options);
  const size_t piece = options.idatSize == 0 ? stream.size() : options.idatSize;
  bool first = true;
  // Testing first guarantees one IDAT whatever the stream size. A 25-byte stream with idatSize 10
  // is cut into 10, 10 and 5.
  for (size_t at = 0; first || at < stream.size(); at += piece) {
    if (options.emptyIDATs) Append(out, ChunkBytes("IDAT", {}));
    const size_t n = std::min(piece, stream.size() - at);
    Append(out, ChunkBytes("IDAT",
                           std::vector<uint8_t>(stream.begin() + static_cast<ptrdiff_t>(at),
                                                stream.begin() + static_cast<ptrdiff_t>(at + n))));
    if (first)
      for (const Chunk& chunk : options.betweenIDAT)
        Append(out, ChunkBytes(chunk.type, chunk.data));
    first = false;
  }
  for (const Chunk& chunk : options.afterIDAT)
    Append(out, ChunkBytes(chunk.type, chunk.data));
  Append(out, ChunkBytes("IEND", {}));
  return out;
}

std::vector<uint8_t> ExpectedARGB(const Picture& picture, const uint8_t* gammaTable) {
  if ((picture.colorType != 2 && picture.colorType != 6) ||
      (picture.bitDepth != 8 && picture.bitDepth != 16))
    throw std::invalid_argument("ExpectedARGB takes colour pictures of 8 or 16 bits");
  const int channels = Channels(picture.colorType);
  const size_t step = picture.bitDepth / 8;
  const size_t pixels = static_cast<size_t>(picture.width) * picture.height;
  std::vector<uint8_t> out(pixels * 4);
  for (size_t p = 0; p < pixels; ++p) {
    // Rows are read as one continuous run of pixels, which holds because 8- and 16-bit samples
    // leave no padding at row ends.
    const uint8_t* in = picture.rows.data() + p * channels * step;
    uint8_t* px = out.data() + p * 4;
    for (int c = 0; c < 3; ++c) {
      // Samples are stored big-endian, so at 16 bits the first byte is the high one. Any byte
      // value can occur here, so gammaTable needs 256 entries.
      const uint8_t v = in[c * step];
      px[1 + c] = gammaTable != nullptr ? gammaTable[v] : v;
    }
    // Alpha bypasses the gamma table.
    px[0] = channels == 4 ? in[3 * step] : 0xFF;
  }
  return out;
}

}  // namespace PNGTest
