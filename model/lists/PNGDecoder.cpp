/*
 * Decodes a PNG held in memory into 32-bit A, R, G, B pixels that the caller's sink provides.
 * DecodePNGInto works in file order over one MemoryReader: header, sink.Begin, chunks up to the
 * image data, then blocks of rows that are inflated, unfiltered and stored. ImageDataStream keeps
 * using that same reader to walk from one IDAT chunk to the next, so nothing else may take bytes
 * from it while rows are decoded. Failures leave as exceptions, and rows stored before one stay in
 * the sink's memory.
 */
#include "model/lists/PNGDecoder.h"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <vector>

#include "model/lists/PNGPixelStore.h"
#include "model/lists/PNGUnfilter.h"
#include "model/lists/ZEKPNGReader.h"

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr uint32_t kMaxChunkLength = 0x7FFFFFFF;
// At 8 bytes a pixel this keeps a row within 131072 bytes, so the size of a block fits zlib's uInt
// counters.
constexpr uint32_t kMaxSize = 16384;
constexpr size_t kHeaderLength = 13;
// Rows are inflated in blocks of about this many bytes, at least one row at a time.
constexpr size_t kBlockBytes = 32 * 1024;

// Puts the first letter in the top byte, as U32 does with file bytes: "IHDR" gives 0x49484452.
constexpr uint32_t ChunkType(const char (&name)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(name[0])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(name[1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(name[2])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(name[3]));
}
constexpr uint32_t kIHDR = ChunkType("IHDR");
constexpr uint32_t kIDAT = ChunkType("IDAT");
constexpr uint32_t kGAMA = ChunkType("gAMA");

// The Adam7 passes: row r of a pass lies at kStartRow + r * kRowStep in the picture, and columns
// work alike.
constexpr uint32_t kStartRow[7] = {0, 0, 4, 0, 2, 0, 1};
constexpr uint32_t kStartColumn[7] = {0, 4, 0, 2, 0, 1, 0};
constexpr uint32_t kRowStep[7] = {8, 8, 8, 4, 4, 2, 2};
constexpr uint32_t kColumnStep[7] = {8, 8, 4, 4, 2, 2, 1};

[[noreturn]] void Fail(const char* key) {
  throw PNGError{key};
}

uint32_t BigEndian32(const uint8_t* at) {
  // Each byte is widened before the shift, since 0x80 or more moved up by 24 does not fit an int.
  return static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 |
         static_cast<uint32_t>(at[2]) << 8 | static_cast<uint32_t>(at[3]);
}

// Bytes in memory, never read past their end.
class MemoryReader {
 public:
  MemoryReader(const uint8_t* bytes, size_t length) : cursor_(bytes), end_(bytes + length) {}

  const uint8_t* Take(size_t n) {
    // Compares with the bytes left before moving, so a huge chunk length never forms a pointer
    // past the end.
    if (n > Left()) Fail(PNGKeys::kReadPastEnd);
    const uint8_t* at = cursor_;
    cursor_ += n;
    return at;
  }
  uint32_t U32() { return BigEndian32(Take(4)); }
  size_t Left() const { return static_cast<size_t>(end_ - cursor_); }

 private:
  const uint8_t* cursor_;
  const uint8_t* end_;
};

struct ChunkHeader {
  uint32_t length;
  uint32_t type;
};

ChunkHeader ReadChunkHeader(MemoryReader& reader) {
  const uint32_t length = reader.U32();
  if (length > kMaxChunkLength) Fail(PNGKeys::kBadFile);
  return {length, reader.U32()};
}

// The signature and IHDR with every refusal a header can cause, in the order they are checked.
PNGHeader ReadHeader(MemoryReader& reader) {
  // With fewer than eight bytes, Take fails first with kReadPastEnd.
  if (!std::equal(std::begin(kSignature), std::end(kSignature), reader.Take(8)))
    Fail(PNGKeys::kBadSignature);
  const ChunkHeader chunk = ReadChunkHeader(reader);
  if (chunk.type != kIHDR || chunk.length != kHeaderLength) Fail(PNGKeys::kBadFile);
  const uint8_t* data = reader.Take(kHeaderLength);
  PNGHeader header;
  header.width = BigEndian32(data);
  header.height = BigEndian32(data + 4);
  header.bitDepth = data[8];
  header.colorType = data[9];
  header.interlace = data[12];
  if (header.width == 0 || header.height == 0 || header.width > kMaxSize ||
      header.height > kMaxSize)
    Fail(PNGKeys::kBadFile);
  const uint8_t depth = header.bitDepth;
  if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16)
    Fail(PNGKeys::kBadBitDepth);
  if (header.interlace > 1) Fail(PNGKeys::kBadInterlace);
  const uint8_t type = header.colorType;
  if (type != 0 && type != 2 && type != 3 && type != 4 && type != 6) Fail(PNGKeys::kBadFile);
  if (type == 3 && depth > 8) Fail(PNGKeys::kBadFile);
  if ((type == 2 || type == 4 || type == 6) && depth < 8) Fail(PNGKeys::kBadBitDepth);
  // These kinds are refused with keys of their own. What remains is type 2 or 6 at 8 or 16 bits,
  // which the pixel size arithmetic and PNGPixelStore rely on.
  if (type == 0) Fail(depth == 1 ? PNGKeys::kBitmap : PNGKeys::kGrayScale);
  if (type == 3) Fail(PNGKeys::kPalette);
  if (type == 4) Fail(PNGKeys::kGrayscaleAlpha);
  return header;
}

// The first gAMA value before the image data (0 when there is none); leaves the reader inside
// the first IDAT chunk and returns its length.
uint32_t SkipToImageData(MemoryReader& reader, uint32_t& gamma) {
  gamma = 0;
  bool gammaSeen = false;
  reader.Take(4);  // IHDR's CRC
  // Without an IDAT chunk the loop ends by exception, at the latest when the bytes run out.
  for (;;) {
    const ChunkHeader chunk = ReadChunkHeader(reader);
    if (chunk.type == kIDAT) return chunk.length;
    const uint8_t* data = reader.Take(chunk.length);
    // The flag is separate from the value because a first gAMA of 0 must also keep later ones out.
    // The length test keeps BigEndian32 inside the chunk.
    if (chunk.type == kGAMA && chunk.length >= 4 && !gammaSeen) {
      gamma = BigEndian32(data);
      gammaSeen = true;
    }
    reader.Take(4);
  }
}

// The image data: inflated from the IDAT chunks' bytes where they lie.
class ImageDataStream {
 public:
  ImageDataStream(MemoryReader& reader, uint32_t firstLength)
      : reader_(reader), chunkLeft_(firstLength) {
    const int result = inflateInit(&stream_);
    if (result == Z_MEM_ERROR) throw std::bad_alloc();
    if (result != Z_OK) Fail(PNGKeys::kBadFile);
  }
  ~ImageDataStream() { inflateEnd(&stream_); }
  // A copy would end the same zlib state twice.
  ImageDataStream(const ImageDataStream&) = delete;
  ImageDataStream& operator=(const ImageDataStream&) = delete;

  // Exactly n bytes of the stream into out.
  void Read(uint8_t* out, size_t n) {
    stream_.next_out = out;
    stream_.avail_out = static_cast<uInt>(n);
    while (stream_.avail_out > 0) {
      if (stream_.avail_in == 0) Refill();
      const uInt inBefore = stream_.avail_in;
      const uInt outBefore = stream_.avail_out;
      const int result = inflate(&stream_, Z_SYNC_FLUSH);
      if (result == Z_MEM_ERROR) throw std::bad_alloc();
      if (result != Z_OK && result != Z_STREAM_END) Fail(PNGKeys::kBadFile);
      // Output is still wanted, but the stream has ended or inflate moved nothing; without this
      // the loop would spin forever.
      if (stream_.avail_out > 0 && (result == Z_STREAM_END || (stream_.avail_in == inBefore &&
                                                               stream_.avail_out == outBefore)))
        Fail(PNGKeys::kBadFile);
    }
  }

 private:
  void Refill() {
    // Loops because an IDAT chunk may be empty. Another chunk type here means the data stopped
    // before the rows were complete.
    while (chunkLeft_ == 0) {
      reader_.Take(4);  // CRC
      const ChunkHeader chunk = ReadChunkHeader(reader_);
      if (chunk.type != kIDAT) Fail(PNGKeys::kBadFile);
      chunkLeft_ = chunk.length;
    }
    // A chunk cut off by the end of the file still yields what it has: with 1000 bytes announced
    // and 600 left, zlib gets 600. If it needs more, the next call finds n == 0 and Take(1) throws
    // kReadPastEnd.
    const size_t n = std::min<size_t>(chunkLeft_, reader_.Left());
    stream_.next_in = const_cast<Bytef*>(reader_.Take(n == 0 ? 1 : n));
    stream_.avail_in = static_cast<uInt>(n);
    chunkLeft_ -= static_cast<uint32_t>(n);
  }

  MemoryReader& reader_;
  uint32_t chunkLeft_;
  // Zeroed, so zlib uses its default allocator and the first Read begins with Refill.
  z_stream stream_{};
};

// Inflates and unfilters the rows of one image or pass, a block of rows at a time; the row
// before each block is kept as history. `use` gets each unfiltered row and its index.
class RowDecoder {
 public:
  RowDecoder(ImageDataStream& stream, size_t maxRowBytes, size_t bpp)
      : stream_(stream), bpp_(bpp), maxRows_(std::max<size_t>(1, kBlockBytes / (maxRowBytes + 1))) {
    // One slot more than a block holds, for the history row. For 400-byte rows a slot is 401
    // bytes, maxRows_ is 32768 / 401 = 81 and the buffer has 82 slots.
    buffer_.resize((maxRows_ + 1) * (maxRowBytes + 1));
  }

  // rowBytes must not exceed the constructor's maxRowBytes, or blockRows could become 0 and the
  // loop would not advance. Each call starts from a zero history row, which PNG requires for every
  // pass. The row given to `use` points into buffer_ and holds only during that call.
  template <typename Use>
  void Decode(size_t rowBytes, uint32_t rows, Use&& use) {
    const size_t slot = rowBytes + 1;
    const size_t blockRows = std::min<size_t>(maxRows_, buffer_.size() / slot - 1);
    // Slot 0 is the history: the previous row's bytes after its filter byte.
    std::fill_n(buffer_.begin(), slot, uint8_t{0});
    uint32_t row = 0;
    while (row < rows) {
      const size_t n = std::min<size_t>(blockRows, rows - row);
      uint8_t* block = buffer_.data() + slot;
      stream_.Read(block, n * slot);
      UnfilterPNGRows(block, slot, n, buffer_.data() + 1, bpp_);
      for (size_t r = 0; r < n; ++r)
        use(block + r * slot + 1, row + static_cast<uint32_t>(r));
      row += static_cast<uint32_t>(n);
      // Must follow the unfiltering, as the next block is predicted from finished bytes, and
      // precede the next Read, which overwrites them.
      std::copy_n(block + (n - 1) * slot, slot, buffer_.data());
    }
  }

 private:
  ImageDataStream& stream_;
  size_t bpp_;
  size_t maxRows_;
  std::vector<uint8_t> buffer_;
};

}  // namespace

void DecodePNGInto(const uint8_t* bytes, size_t length, PNGImageSink& sink) {
  if (bytes == nullptr) Fail(PNGKeys::kReadPastEnd);
  MemoryReader reader(bytes, length);
  const PNGHeader header = ReadHeader(reader);
  const PNGPixels pixels = sink.Begin(header);
  uint32_t gammaValue = 0;
  const uint32_t firstLength = SkipToImageData(reader, gammaValue);
  const PNGGammaTable gamma(gammaValue);

  const size_t channels = header.colorType == 6 ? 4 : 3;
  // 3 or 4 bytes at 8 bits, 6 or 8 at 16; this is also the distance the filters look back.
  const size_t pixelBytes = channels * header.bitDepth / 8;
  const size_t fullRowBytes = header.width * pixelBytes;
  const PNGPixelStore store(header.colorType, header.bitDepth);
  ImageDataStream stream(reader, firstLength);
  RowDecoder rows(stream, fullRowBytes, pixelBytes);

  if (header.interlace == 0) {
    rows.Decode(fullRowBytes, header.height, [&](const uint8_t* row, uint32_t y) {
      store.StoreRow(row, header.width, pixels.base + y * pixels.rowBytes, 1, gamma.Table());
    });
    return;
  }
  // Passes land in their places untouched; the gamma goes over the whole picture once.
  for (int pass = 0; pass < 7; ++pass) {
    // A small picture has empty passes, which take no bytes in the stream. Skipping them also
    // keeps the unsigned subtractions below from wrapping.
    if (kStartColumn[pass] >= header.width || kStartRow[pass] >= header.height) continue;
    // Rounds up: for width 10 and pass index 3 (start 2, step 4), (10 - 2 - 1) / 4 + 1 = 2,
    // columns 2 and 6.
    const size_t columns = (header.width - kStartColumn[pass] - 1) / kColumnStep[pass] + 1;
    const uint32_t passRows = (header.height - kStartRow[pass] - 1) / kRowStep[pass] + 1;
    rows.Decode(columns * pixelBytes, passRows, [&](const uint8_t* row, uint32_t r) {
      const size_t y = kStartRow[pass] + static_cast<size_t>(r) * kRowStep[pass];
      store.StoreRow(row, columns, pixels.base + y * pixels.rowBytes + kStartColumn[pass] * 4,
                     kColumnStep[pass], nullptr);
    });
  }
  if (gamma.Table() != nullptr)
    for (size_t y = 0; y < header.height; ++y)
      PNGPixelStore::ApplyGamma(pixels.base + y * pixels.rowBytes, header.width, gamma.Table());
}
