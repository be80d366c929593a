#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A PNG writer for tests, fixtures and benchmarks: any colour type and depth the format names,
// every row filter, Adam7, any zlib level, image data split into chunks of any size, and extra
// chunks around the data. It writes what it is told, valid or not.
namespace PNGTest {

enum class Filter : uint8_t { None = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4, Adaptive = 5 };

// Packed scanlines without filter bytes, as the format stores them (16-bit samples big-endian).
struct Picture {
  uint32_t width = 0;
  uint32_t height = 0;
  uint8_t colorType = 6;
  uint8_t bitDepth = 8;
  std::vector<uint8_t> rows;
};

struct Chunk {
  std::string_view type;  // four characters
  std::vector<uint8_t> data;
};

struct Options {
  Filter filter = Filter::None;
  // When not empty, row r is written with rowFilters[r % size]: 0-4 apply that filter, any
  // other byte is written as the filter byte over the unfiltered row.
  std::vector<uint8_t> rowFilters;
  bool adam7 = false;
  int level = 6;  // zlib 0-9
  // Bytes per IDAT chunk; 0 puts the whole stream into one.
  size_t idatSize = 0;
  // An empty IDAT before every piece of the stream.
  bool emptyIDATs = false;
  std::optional<uint32_t> gamma;  // gAMA, written right after IHDR
  std::vector<Chunk> beforeIDAT;
  std::vector<Chunk> betweenIDAT;  // after the first IDAT piece
  std::vector<Chunk> afterIDAT;    // before IEND
  // A preset dictionary for the zlib stream (sets FDICT).
  std::vector<uint8_t> dictionary;
};

// Samples per pixel of a colour type (0 for types the format does not define).
int Channels(uint8_t colorType);
// Bytes of one packed scanline of `width` pixels.
size_t RowBytes(uint32_t width, uint8_t colorType, uint8_t bitDepth);

// A picture filled with a deterministic pattern (gradients with noise, so every filter and
// zlib level has work); 16-bit samples get distinct low bytes.
Picture MakePicture(uint32_t width, uint32_t height, uint8_t colorType, uint8_t bitDepth,
                    uint32_t seed = 1);
// The same picture at 16 bits: each 8-bit sample v becomes v << 8 | noise.
Picture WidenTo16(const Picture& picture, uint32_t seed = 7);

std::vector<uint8_t> Signature();
// Length, type, data and CRC.
std::vector<uint8_t> ChunkBytes(std::string_view type, const std::vector<uint8_t>& data);
std::vector<uint8_t> IHDRData(uint32_t width, uint32_t height, uint8_t bitDepth, uint8_t colorType,
                              uint8_t interlace);
std::vector<uint8_t> U32(uint32_t value);

// The filtered (and, with adam7, interlaced) scanlines before compression.
std::vector<uint8_t> FilteredData(const Picture& picture, const Options& options);
// The zlib stream of the image data.
std::vector<uint8_t> ImageData(const Picture& picture, const Options& options);
// A whole file: signature, IHDR, gAMA, beforeIDAT, the IDAT pieces (betweenIDAT after the
// first), afterIDAT, IEND.
std::vector<uint8_t> Encode(const Picture& picture, const Options& options = {});

// The pixels a reader of colour types 2 and 6 yields: A, R, G, B bytes per pixel (alpha 0xFF
// for type 2), the high byte of 16-bit samples, R, G and B through `gammaTable` when given.
std::vector<uint8_t> ExpectedARGB(const Picture& picture, const uint8_t* gammaTable = nullptr);

}  // namespace PNGTest
